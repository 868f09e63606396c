#pragma once

#include "engine/tween/Tween.h"

namespace gorath {

/// Tweens that play one after another, in the chain's time. It starts by itself, as a tween does,
/// and `Restart` replays it. It ends with `owner`, or by `Tween::KillAll(owner)`.
///
///     hop = TweenChain(this)
///               .Append(Tween::On(orb, 0.1f).LocalPosition({0, 20, 0}))
///               .Append(Tween::On(orb, 0.6f).LocalPosition({}).Eased(Ease::BounceOut));
class TweenChain : public Tween {
public:
    explicit TweenChain(const Tracked* owner) : Tween(TweenTarget(owner), 0) {}

    /// Takes over a tween that has not yet run, to start when all before it have ended.
    TweenChain& Append(const Tween& tween) { return Insert(state->duration, tween); }
    /// As `Append`, but it starts together with the one added last.
    TweenChain& Join(const Tween& tween);
    TweenChain& Insert(float start, const Tween& tween);
    TweenChain& AppendPause(float seconds);

    TweenChain& Unscaled(bool isUnscaled = true);
    TweenChain& OnComplete(Action<> callback);
};

}  // namespace gorath
