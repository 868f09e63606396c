/*
 * Keeps a list of tweens and moves the running ones on by the frame's time in the Tween phase. Add
 * lists a tween once however often it is called, KillAll and a caught error only mark tweens as
 * ended, and the sweep at the end of OnPhase drops what has ended or joined a chain. Nothing is
 * erased while callbacks run, so the references in the loop hold.
 */
#include "engine/tween/TweenRunner.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace gorath {
namespace {

bool IsOwn(const TweenState& tween) {
    return tween.isRunning() && !tween.isLinked;
}

}  // namespace

void TweenRunner::Add(const std::shared_ptr<TweenState>& tween) {
    if (!std::exchange(tween->isListed, true)) tweens.push_back(tween);
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Of(const TweenTarget& target) const {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : tweens) {
        if (IsOwn(*tween) && tween->target == target) found.push_back(tween);
    }
    return found;
}

void TweenRunner::KillAll() {
    for (const auto& tween : tweens) tween->hasEnded = true;
}

void TweenRunner::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tween) return;
    // What a callback starts waits for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!IsOwn(tween)) continue;
        try {
            tween.MoveTo(tween.elapsed +
                         (tween.isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime()));
        } catch (const std::exception& error) {
            tween.hasEnded = true;
            LogEscaped(nullptr, error);
        }
    }
    // Clearing the flag along with the entry lets a rewound tween be added again.
    for (const auto& tween : tweens) tween->isListed = IsOwn(*tween);
    std::erase_if(tweens, [](const auto& tween) { return !tween->isListed; });
}

}  // namespace gorath
