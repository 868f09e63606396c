#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"

namespace gorath {

/// Moves the world's tweens once a frame, oldest first, so the newest has the last word.
class TweenRunner : public System {
public:
    void Add(const std::shared_ptr<TweenState>& tween);
    void KillAll();
    /// Every running tween of `target`, except the members of chains.
    std::vector<std::shared_ptr<TweenState>> Of(const TweenTarget& target) const;

    void OnPhase(FramePhase phase) override;

    /// For shakes, which must not use up the match's random numbers.
    RandomGenerator random;

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace gorath
