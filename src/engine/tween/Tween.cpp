/*
 * Starts tweens and steers them through state shared between handle and runner. The constructor
 * registers the state at once, so later setup calls change a tween that the runner already has.
 * Killing only sets a flag in that state, while `Restart` rewinds it and adds it to the runner
 * again.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Spline.h"
#include "engine/tween/TweenRunner.h"

namespace gorath {

Tween::Tween(TweenTarget target, float seconds) : state(std::make_shared<TweenState>()) {
    state->target = std::move(target);
    state->duration = std::max(seconds, 0.0f);
    World::Get<TweenRunner>().Add(state);
}

void Tween::KillAll(const TweenTarget& target) {
    for (const auto& tween : World::Get<TweenRunner>().Of(target)) tween->hasEnded = true;
}

void Tween::KillEverything() {
    World::Get<TweenRunner>().KillAll();
}

bool Tween::IsTweening(const Tracked* target) {
    return !World::Get<TweenRunner>().Of(TweenTarget(target)).empty();
}

void Tween::Kill() const {
    if (state) state->hasEnded = true;
}

void Tween::Complete() const {
    // An empty handle lands here too, as `Kill` tolerates a missing state.
    if (!isRunning() || state->totalDuration() == Math::Infinity) return Kill();
    // Held, since the callback may drop this handle.
    const std::shared_ptr<TweenState> held = state;
    held->MoveTo(held->totalDuration());
}

void Tween::Restart() const {
    if (!state) return;
    state->Rewind();
    World::Get<TweenRunner>().Add(state);
}

TweenState::Mover Tween::Shaking(Vector3 rest, Vector3 strength, Action<Vector3> set) {
    return [rest, strength, set = std::move(set), last = -1.0f](float t) mutable {
        // While time stands still, so does the shake.
        if (std::exchange(last, t) == t) return;
        RandomGenerator& random = World::Get<TweenRunner>().random;
        // The factor 1 - t shrinks the jitter: a strength of 4 gives at most 1 either way at t =
        // 0.75, and exactly `rest` at t = 1.
        const Vector3 jitter{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                             random.Range(-1.0f, 1.0f)};
        set(rest + Vector3::Scale(jitter, strength) * (1 - t));
    };
}

TweenState::Mover Tween::Following(std::vector<Vector3> points, Vector3 offset,
                                   Action<Vector3> set) {
    // The path is measured once here and then reused by every call of the mover.
    return [path = Spline(std::move(points)), offset, set = std::move(set)](float t) {
        set(offset + path.Evaluate(t));
    };
}

}  // namespace gorath
