#pragma once

#include "gamedata/orbs/OrbType.h"

namespace gorath {

class PlayerController;

/// What the HUD asks of the match.
// TODO: not built yet, apart from ActivateOrb.
class InterfaceIngame {
public:
    /// Plays an orb now, without any check.
    static void ActivateOrb(const PlayerController& player, int handIndex, OrbType orbType,
                            int orbID, int laneID);
};

}  // namespace gorath
