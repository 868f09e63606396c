/*
 * Walks the targets in list order and adds one unit for the owner's player at the place of the
 * first that passes the filters. If none passes, nothing is added and nothing is logged.
 */
#include "battle/simulation/abilities/effects/AbilitySpawnAtTarget.h"

#include "base/Log.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"

namespace gorath {

GORATH_REGISTER(AbilitySpawnAtTarget);

void AbilitySpawnAtTarget::Describe(Fields<AbilitySpawnAtTarget>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("playerTarget", &AbilitySpawnAtTarget::playerTarget);
    fields.Add("laneTarget", &AbilitySpawnAtTarget::laneTarget);
    fields.Add("unit", &AbilitySpawnAtTarget::unit);
}

void AbilitySpawnAtTarget::ActivateServer(UnitController& owner, const UnitList& targetList) const {
    if (targetList.empty()) {
        Log::Error("No targets");
        return;
    }
    for (const UnitController* target : targetList) {
        // Targets of the same kind as the unit to be raised are passed over too.
        if (target->id == unit.orbID ||
            !CoreGameTools::IsTargetPlayer(owner.playerID(), target->playerID(), playerTarget) ||
            !CoreGameTools::IsLaneTarget(owner.laneID(), target->laneID(), laneTarget)) {
            continue;
        }
        // Positions count from each player's own end, so an enemy's is mirrored: at 3 on a lane of
        // 10, the new unit starts at 7.
        const bool isFriend = target->playerID() == owner.playerID();
        const float laneT =
            isFriend ? target->laneT : target->lane()->maxDistance() - target->laneT;
        UnitNetworkController::instance()->AddUnit(owner.playerID(), unit.orbID, target->laneID(),
                                                   TimeManager::networkTime(), laneT);
        return;
    }
}

}  // namespace gorath
