/*
 * Holds the switches that govern how a unit fights and moves, and tells listeners when one is
 * written. Init binds the unit and loads its starting values through Reset; the setters then store
 * a value and raise the event, even if the value is the same as before.
 */
#include "battle/simulation/units/UnitBehaviourController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "gamedata/units/UnitData.h"

namespace gorath {

GORATH_REGISTER(UnitBehaviourController);

void UnitBehaviourController::Init(UnitController& unit) {
    // Must come before Reset, which reads the design record through it.
    unitController = &unit;
    Reset();
}

void UnitBehaviourController::Reset() {
    const UnitData& data = unitController->data();
    // The fields are written directly rather than through the setters, so listeners are called
    // once, after all the values are in place.
    attackType = data.attackType;
    projectileType = data.projectileType;
    intangibleness = data.intangibleness;
    isFortified = false;
    movementDisabled = false;
    battleDisabled = false;
    OnBehaviourChanged();
}

void UnitBehaviourController::SetAttackType(UnitAttackType value) {
    attackType = value;
    OnBehaviourChanged();
}

void UnitBehaviourController::SetProjectileType(ProjectileType value) {
    projectileType = value;
    OnBehaviourChanged();
}

void UnitBehaviourController::SetIntangibleness(UnitIntangiblenessType value) {
    intangibleness = value;
    OnBehaviourChanged();
}

void UnitBehaviourController::SetIsFortified(bool value) {
    isFortified = value;
    OnBehaviourChanged();
}

void UnitBehaviourController::SetIsUnderGround(bool value) {
    isUnderground = value;
    // Follows the assignment so that the unit's display is refreshed with the new state, before
    // the listeners run.
    unitController->UpdateUI();
    OnBehaviourChanged();
}

void UnitBehaviourController::SetMovementDisabled(bool value) {
    movementDisabled = value;
    OnBehaviourChanged();
}

void UnitBehaviourController::SetBattleDisabled(bool value) {
    battleDisabled = value;
    OnBehaviourChanged();
}

}  // namespace gorath
