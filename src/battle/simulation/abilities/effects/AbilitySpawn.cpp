/*
 * Asks the lane manager for the lanes that laneTarget picks, seen from the owner's lane, and adds
 * one unit of the described kind for the owner's player to each. Each starts at lane position 0,
 * and an optional limit ends the round early.
 */
#include "battle/simulation/abilities/effects/AbilitySpawn.h"

#include "battle/match/session/TimeManager.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"

namespace gorath {

GORATH_REGISTER(AbilitySpawn);

void AbilitySpawn::Describe(Fields<AbilitySpawn>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("unit", &AbilitySpawn::unit);
    fields.Add("laneTarget", &AbilitySpawn::laneTarget);
    fields.Add("limitSpawnCount", &AbilitySpawn::limitSpawnCount);
    fields.Add("maxSpawnCount", &AbilitySpawn::maxSpawnCount);
}

void AbilitySpawn::ActivateServer(UnitController& owner, const UnitList& /*targetList*/) const {
    int spawned = 0;
    for (const LaneController* lane :
         LaneManager::instance()->GetLanes(owner.laneID(), laneTarget)) {
        UnitNetworkController::instance()->AddUnit(owner.playerID(), unit.orbID, lane->laneID,
                                                   TimeManager::networkTime(), 0);
        // Counted after the unit is added: with a limit of 2, the second lane ends the loop.
        if (limitSpawnCount && ++spawned >= maxSpawnCount) return;
    }
}

}  // namespace gorath
