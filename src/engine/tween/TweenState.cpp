#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/math/Math.h"

namespace gorath {

float TweenState::totalDuration() const {
    return loops < 0 ? Math::Infinity : delay + duration * static_cast<float>(loops);
}

float TweenState::ProgressAt(float time) const {
    const float passes = time >= totalDuration() || duration <= 0
                             ? static_cast<float>(std::max(loops, 1))
                             : (time - delay) / duration;
    // The moment between two passes counts as the end of the earlier one.
    const float pass = std::max(std::ceil(passes) - 1, 0.0f);
    const bool isReturning = loopType == LoopType::PingPong && std::fmod(pass, 2.0f) == 1;
    const float t = isReturning ? 1 - (passes - pass) : passes - pass;
    return curve ? curve->Evaluate(t) : Eased(ease, t);
}

void TweenState::MoveTo(float time) {
    elapsed = std::min(time, totalDuration());
    if (time < delay || !isRunning()) return;
    for (const Starter& start : std::exchange(starters, {})) movers.push_back(start(isRelative));

    // Any setter or callback may kill this tween, rewind it or destroy its target.
    const float progress = ProgressAt(time);
    const bool isOver = time >= totalDuration();
    for (const Mover& move : movers) {
        if (isRunning()) move(progress);
    }
    for (std::size_t i = 0;
         i < links.size() && isRunning() && elapsed >= std::min(time, totalDuration()); ++i) {
        const auto [start, tween] = links[i];
        // Rounding must not leave the last member a hair short of its end.
        if (isOver || time >= start) tween->MoveTo(isOver ? tween->totalDuration() : time - start);
    }

    if (!isRunning() || elapsed < totalDuration()) return;
    hasEnded = true;
    if (const Action<> callback = onComplete) callback();
}

void TweenState::Rewind() {
    elapsed = 0;
    hasEnded = false;
    for (const Link& link : links) link.tween->Rewind();
}

}  // namespace gorath
