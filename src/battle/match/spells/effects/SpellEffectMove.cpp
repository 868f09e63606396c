/*
 * Sends a unit to a random lane through a remote call. It uses the Client half because the draw
 * must happen once, on the caster's owner side; peers drawing for themselves could pick different
 * lanes.
 */
#include "battle/match/spells/effects/SpellEffectMove.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(SpellEffectMove);

void SpellEffectMove::Describe(Fields<SpellEffectMove>& fields) {
    fields.Base<SpellEffect>();
    fields.Add("lane", &SpellEffectMove::lane);
    fields.Add("toStart", &SpellEffectMove::toStart);
}

void SpellEffectMove::AffectUnitClient(const SpellData&, PlayerController&,
                                       UnitController& target) const {
    // Underground units stay where they are, and an effect set to Adjacent moves nobody.
    if (target.behaviourController->isUnderground || lane == LaneTargetType::Adjacent) return;
    const auto candidates = LaneManager::instance()->GetLanes(target.laneID(), lane);
    if (candidates.empty()) return;

    // A lane without its tower has no capture to drop; the unit is moved all the same.
    if (const Ref<CannonController> cannon =
            CannonManager::instance()->GetCannon(target.laneID())) {
        // This comes before SetLane, while the unit's lane still leads to the cannon it is
        // leaving.
        cannon->ClearCapturingUnit(cannon->cannonOwner);
    }

    // The upper bound has to be exclusive: three candidates give Range(0, 3), and the valid
    // indices are 0 to 2.
    const int laneID = candidates[Random::Range(0, static_cast<int>(candidates.size()))]->laneID;
    UnitNetworkController::instance()->SetLane(target.networkID(), laneID,
                                               toStart ? 0 : target.laneT);
}

}  // namespace gorath
