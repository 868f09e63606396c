#pragma once

#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/players/PlayerStatsEntity.h"
#include "gamedata/orbs/OrbType.h"

namespace gorath {

class PlayerController;
struct SpellData;

/// What the HUD asks of the match. The queries are about the local player, and answer false for an
/// empty hand slot.
class InterfaceIngame {
public:
    /// Plays an orb now, without any check.
    static void ActivateOrb(const PlayerController& player, int handIndex, OrbType orbType,
                            int orbID, int laneID);
    static void ActivateManaPotion();
    static void ActivateGorathPower();

    /// Whether the orb is ready and can be paid for.
    static bool CanOrbBeActivated(OrbType orbType, int handIndex);
    /// Whether the orb would do anything on that lane.
    static bool IsOrbAllowed(OrbType orbType, int handIndex, int laneID);
    static bool IsTargetAllLanes(OrbType orbType, int handIndex);
    static bool HasGorathPowerTargets();

    static const PlayerStatsEntity* GetPlayerStat(PlayerStatType playerStatType);
    /// The mana that one potion gives.
    static int GetManaPotionEffect();
    static const SpellData* GetLocalGorathPower();
};

}  // namespace gorath
