/*
 * Joins one piece of static card data to the player who owns it, and answers what the card costs
 * now, whether it is ready and where it may be dropped. The pool that holds the orb gives it a
 * hand slot and a ready time, and later activates it. Activation resets both, logs the play, lets
 * the owner side pay and launch, then raises the in-game event.
 */
#include "battle/match/orbs/Orb.h"

#include "base/math/Math.h"
#include "battle/match/orbs/OrbClient.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "battle/simulation/units/UnitManager.h"
#include "foundation/config/Globals.h"
#include "gamedata/skills/SkillKinds.h"
#include "gamedata/spells/CannonSpellData.h"
#include "gamedata/spells/UnitSpellData.h"
#include "gamedata/units/UnitData.h"

namespace gorath {

Orb::Orb(const IOrbData* orbData, PlayerController* owner) : data(orbData), player(owner) {}

OrbType Orb::orbType() const {
    return data->orbType();
}

int Orb::orbID() const {
    return data->orbID();
}

// Adds the skills' change to the base cost, and for an ancient also a modifier and the mana its
// upgrade level brings. With a base of 5, skills of -1, a modifier of 0 and a level part of 2, an
// ancient costs 6, and another orb stops at 4.
int Orb::GetOrbCost() const {
    if (Globals::devMode()) return 0;
    const SkillPointManager& skills = *player->skillPointManager;
    int cost = data->orbCost() + skills.GetOrbCost(orbType(), orbID());
    if (!data->orbIsAncient()) return cost;

    cost += Math::ToInt(skills.GetDefaultModifier(SPModifierType::AncientOrbCost));
    if (const auto* unit = dynamic_cast<const UnitData*>(data)) {
        const int level = player->settings.ancientUnitUpgrade;
        cost += Math::ToInt(
            unit->ModifyStatValueBasedOnLevel(level, DestructibleStatType::ManaCost, 0));
    }
    return cost;
}

bool Orb::CanOrbBeActivated() const {
    return player->stats->GetStatValue(PlayerStatType::Mana) >= GetOrbCost() &&
           TimeManager::networkTime() >= readyTime;
}

bool Orb::IsOrbAllowed(int laneID) const {
    if (dynamic_cast<const CannonSpellData*>(data)) {
        return CannonManager::instance()->GetCannon(laneID)->cannonOwner != player;
    }
    const auto* spell = dynamic_cast<const UnitSpellData*>(data);
    // Unit orbs also leave here, because the cast gives null for them; just spells that require
    // targets go on to the search for units.
    if (!spell || !spell->requiresTargets) return true;
    const UnitList targets =
        UnitManager::instance()->GetUnits(player->playerID(), spell->playerTarget, laneID,
                                          /*onlyActive=*/true, spell->targetDying, spell->lanes);
    return !targets.empty();
}

void Orb::OnMoveToHand(int slot, double readyAt) {
    handIndex = slot;
    readyTime = readyAt;
}

void Orb::ActivateOrb(int laneID, double activationTime) {
    handIndex = notInHand;
    readyTime = 0;

    const bool isUnit = orbType() == OrbType::Unit;
    DataLogger::instance()->LogEvent(
        isUnit ? QVEventType::UnitOrbsPlayed : QVEventType::SpellOrbsPlayed,
        TimeManager::networkTime(), player);
    if (isUnit && data->orbIsAncient()) player->playerResult->usedAncientUnit = true;

    // This method runs on both peers, so without the test each of them would pay and queue the
    // same orb.
    if (player->isOwnerSide()) orbClient.ActivateOrb(laneID, activationTime);
    InGameEvents::OrbActivated(player->isLocalPlayer(), orbType(), orbID());
}

}  // namespace gorath
