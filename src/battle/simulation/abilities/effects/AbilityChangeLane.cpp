/*
 * Picks one lane at random and asks UnitNetworkController to put a unit there. That unit is the
 * owner or, with effectTarget set, the first target. The draw is made once, in ActivateServer, and
 * its result is sent as a lane ID. The unit keeps its laneT unless toStart sends it to 0.
 */
#include "battle/simulation/abilities/effects/AbilityChangeLane.h"

#include "base/Log.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(AbilityChangeLane);

void AbilityChangeLane::Describe(Fields<AbilityChangeLane>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("effectTarget", &AbilityChangeLane::effectTarget);
    fields.Add("toStart", &AbilityChangeLane::toStart);
}

void AbilityChangeLane::ActivateServer(UnitController& owner, const UnitList& targetList) const {
    if (effectTarget && targetList.empty()) {
        Log::Error("Cannot not change lane on target. No targets on owner.");
        return;
    }
    const UnitController& unit = effectTarget ? *targetList.front() : owner;
    const auto lanes = LaneManager::instance()->GetLanes(unit.laneID(), LaneTargetType::Others);
    // With no other lane to go to the unit stays put; the draw below needs at least one entry.
    if (lanes.empty()) return;
    // Relies on Range leaving out its upper bound: three lanes give index 0, 1 or 2.
    const LaneController& lane = *lanes.at(Random::Range(0, static_cast<int>(lanes.size())));
    UnitNetworkController::instance()->SetLane(unit.networkID(), lane.laneID,
                                               toStart ? 0 : unit.laneT);
}

}  // namespace gorath
