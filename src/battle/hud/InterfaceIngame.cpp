/*
 * Carries the HUD's requests to the match and answers its questions about the local player. Plays
 * and activations go out through the network controllers, while queries read the player's orbs,
 * stats and static data directly. Nothing is cached, so each answer reflects the moment of the
 * call, and the queries need a local player to exist already.
 */
#include "battle/hud/InterfaceIngame.h"

#include "base/math/Math.h"
#include "battle/match/orbs/Orb.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/orbs/OrbNetworkManager.h"
#include "battle/match/orbs/OrbPool.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/skills/SkillKinds.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/spells/TargetTypes.h"
#include "gamedata/spells/UnitSpellData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"

namespace gorath {
namespace {

// Null means either that the player has no pool of this type or that the slot is empty; callers
// treat both alike. The hand keeps ownership, so the pointer is meant for immediate use and not
// for storing.
const Orb* LocalOrb(OrbType orbType, int handIndex) {
    const OrbPool* pool = PlayerManager::GetLocalPlayer()->orbManager->GetOrbPool(orbType);
    return pool ? pool->hand.at(handIndex).get() : nullptr;
}

}  // namespace

void InterfaceIngame::ActivateOrb(const PlayerController& player, int handIndex, OrbType orbType,
                                  int orbID, int laneID) {
    // The network time is read at the call and sent along, so the play is stamped with the match
    // clock and not with a local one.
    OrbNetworkManager::instance()->ActivateOrb(player.playerID(), handIndex, orbType, orbID, laneID,
                                               TimeManager::networkTime());
}

void InterfaceIngame::ActivateManaPotion() {
    // The local player's ID is filled in here, so unlike ActivateOrb this cannot act for another
    // player.
    PlayerNetworkController::instance()->ActivateManaPotion(
        PlayerManager::GetLocalPlayer()->playerID());
}

void InterfaceIngame::ActivateGorathPower() {
    PlayerNetworkController::instance()->ActivateGorathPower(
        PlayerManager::GetLocalPlayer()->playerID());
}

bool InterfaceIngame::CanOrbBeActivated(OrbType orbType, int handIndex) {
    const Orb* orb = LocalOrb(orbType, handIndex);
    // The null test must come first; an empty slot then answers false without asking the orb.
    return orb && orb->CanOrbBeActivated();
}

bool InterfaceIngame::IsOrbAllowed(OrbType orbType, int handIndex, int laneID) {
    const Orb* orb = LocalOrb(orbType, handIndex);
    return orb && orb->IsOrbAllowed(laneID);
}

bool InterfaceIngame::IsTargetAllLanes(OrbType orbType, int handIndex) {
    const Orb* orb = LocalOrb(orbType, handIndex);
    // The cast gives null for an orb whose data is not a UnitSpellData, so such orbs answer false
    // whatever lanes they affect.
    const auto* spell = orb ? dynamic_cast<const UnitSpellData*>(orb->data) : nullptr;
    return spell && spell->lanes == LaneTargetType::All;
}

bool InterfaceIngame::HasGorathPowerTargets() {
    return PlayerManager::GetLocalPlayer()->HasGorathPowerTargets();
}

const PlayerStatsEntity* InterfaceIngame::GetPlayerStat(PlayerStatType playerStatType) {
    // Hands out the stat object itself, not a copy of its value, so a reader sees the value as it
    // stands when it looks.
    return PlayerManager::GetLocalPlayer()->stats->GetStat(playerStatType);
}

int InterfaceIngame::GetManaPotionEffect() {
    const float bonus = PlayerManager::GetLocalPlayer()->skillPointManager->GetDefaultModifier(
        SPModifierType::ManaPotionAmount);
    // The skill point bonus is added to the base amount, not multiplied: a base of 3 with a bonus
    // of 2 gives 5. The bonus is made an integer before the sum.
    return InterfaceStaticData::gameSettings()->manaPotionEffect + Math::ToInt(bonus);
}

const SpellData* InterfaceIngame::GetLocalGorathPower() {
    // The player's hero data names its power only by orb ID; the spell behind it is looked up in
    // the static data.
    return InterfaceStaticData::GetSpellData(
        PlayerManager::GetLocalPlayer()->gorathData()->specialPower.orbID);
}

}  // namespace gorath
