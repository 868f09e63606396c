/*
 * Records each tween with its start time in the chain's state and stretches the chain's duration
 * to cover it.
 */
#include "engine/tween/TweenChain.h"

#include <algorithm>
#include <utility>

namespace gorath {

TweenChain& TweenChain::Join(const Tween& tween) {
    return Insert(state->links.empty() ? 0 : state->links.back().start, tween);
}

TweenChain& TweenChain::Insert(float start, const Tween& tween) {
    if (!tween.state) return *this;
    tween.state->isLinked = true;
    state->links.push_back({start, tween.state});
    // The length is read now, so a delay must be set beforehand. Appending 0.1 s and then 0.6 s
    // gives starts 0 and 0.1 and a duration of 0.7.
    state->duration = std::max(state->duration, start + tween.totalDuration());
    return *this;
}

TweenChain& TweenChain::AppendPause(float seconds) {
    state->duration += seconds;
    return *this;
}

TweenChain& TweenChain::Unscaled(bool isUnscaled) {
    state->isUnscaled = isUnscaled;
    return *this;
}

TweenChain& TweenChain::OnComplete(Action<> callback) {
    state->onComplete = std::move(callback);
    return *this;
}

}  // namespace gorath
