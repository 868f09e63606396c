/*
 * Ends the hold at the first of three events: its owner is lost, its time runs out, or the target
 * leaves the lane recorded at construction.
 */
#include "battle/simulation/conditions/DestructibleImmobilizeCondition.h"

#include "battle/simulation/units/UnitController.h"

namespace gorath {

DestructibleImmobilizeCondition::DestructibleImmobilizeCondition(UnitController& target,
                                                                 const AbilityEffect& effect,
                                                                 float amount, float duration,
                                                                 UnitController* owner)
    : DestructibleCondition(classKind, effect, amount, duration, {}, owner),
      startingLaneID(target.laneID()),
      target(&target) {}

// A target held in lane 2 is free once it is in lane 3, even with time left.
bool DestructibleImmobilizeCondition::IsExpired() const {
    return HasLostOwner() || DestructibleCondition::IsExpired() ||
           target->laneID() != startingLaneID;
}

}  // namespace gorath
