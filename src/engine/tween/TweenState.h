#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Action.h"
#include "base/Tracked.h"
#include "base/math/Curve.h"
#include "engine/tween/Ease.h"

namespace gorath {

enum class LoopType { Restart, PingPong };

/// What a tween lives and dies with: a scene object, or something shared such as a material.
class TweenTarget {
public:
    TweenTarget() = default;
    explicit TweenTarget(const Tracked* object) : life(object ? object->life() : LifeToken()) {}
    explicit TweenTarget(std::weak_ptr<const void> asset) : asset(std::move(asset)) {}

    bool isAlive() const { return life.isAlive() || !asset.expired(); }
    bool operator==(const TweenTarget& other) const {
        return life == other.life && asset.lock() == other.asset.lock();
    }

private:
    LifeToken life;
    std::weak_ptr<const void> asset;
};

/// A tween or a chain, behind its handles. Game code uses Tween.h.
struct TweenState {
    /// Sets a property for an eased progress, which may leave 0..1.
    using Mover = Action<float>;
    /// Reads where a property stands as the tween begins, and returns what moves it from there.
    using Starter = std::function<Mover(bool isRelative)>;

    /// A member of a chain.
    struct Link {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    bool isRunning() const { return !hasEnded && target.isAlive(); }
    /// With the delay and every loop; infinite for an endless tween.
    float totalDuration() const;

    /// Moves on to `time` since the start, and ends the tween when that is its end or later.
    void MoveTo(float time);
    /// Makes it ready to make the same motion again.
    void Rewind();

    TweenTarget target;
    float duration = 0;
    float delay = 0;
    /// Negative for endless.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::optional<Curve> curve;
    bool isRelative = false;
    bool isUnscaled = false;
    std::vector<Starter> starters;
    std::vector<Link> links;
    Action<> onComplete;

    float elapsed = 0;
    bool hasEnded = false;
    /// Whether the runner has it in its list, and whether a chain moves it instead.
    bool isListed = false;
    bool isLinked = false;

private:
    float ProgressAt(float time) const;

    std::vector<Mover> movers;
};

}  // namespace gorath
