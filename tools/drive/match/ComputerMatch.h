#pragma once

#include <functional>
#include <optional>

#include "base/Action.h"
#include "base/Tracked.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "battle/match/results/GameResults.h"

namespace gorath::drive {

/// A new player's resources, at `health` if that is given, with the hero's whole deck, a random
/// ancient and random skills.
PlayerGameSettings DrawPlayer(int gorathID, std::optional<int> health);

/// Puts the computer in the local human's seat. It plays through the same calls as the HUD.
void EngageAutopilot();

/// One match of the computer against itself, from the connector's start to the end of the scene.
class ComputerMatch : public Tracked {
public:
    struct Outcome {
        /// Empty when the match did not come to an end.
        std::optional<int> winningHero;
        /// From the first orb that can be played to the game over.
        double seconds = 0;
        /// As the game over announced them.
        std::optional<GameResults> results;
    };

    /// Takes the local seat once its player has joined.
    using Seat = std::function<void()>;

    /// `step` runs one frame.
    explicit ComputerMatch(Action<> step) : step(std::move(step)) {}

    /// By default the computer plays both sides.
    Outcome Play(const PlayerGameSettings& local, PlayerGameSettings remote,
                 const Seat& seat = EngageAutopilot);

private:
    /// False when `condition` still does not hold after that many seconds of frames.
    bool StepUntil(const std::function<bool()>& condition, double seconds) const;

    Action<> step;
};

}  // namespace gorath::drive
