#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace gorath {
class PlayerController;
}

namespace gorath::drive {

/// Plays the local side as someone new to the game would: now and then a card, the cheapest that
/// can be paid for, dropped on any lane that takes it. It never drinks a potion nor calls on the
/// hero power, and it sends its cards through the same calls as the HUD.
class Newcomer : public Component {
public:
    /// Seconds between two cards, drawn afresh after each.
    static constexpr float shortestPause = 3;
    static constexpr float longestPause = 6;

    void Init(PlayerController* seated);

    /// Plays a card if the pause is over and one can be paid for; true if it did.
    bool TryPlay();

    /// When the next card may go.
    double nextPlayTime = 0;

private:
    Task CoPlay();

    Ref<PlayerController> player;
};

/// Seats a newcomer in the local human's place, who must have joined the match.
void SeatNewcomer();

}  // namespace gorath::drive
