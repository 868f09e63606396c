/*
 * Tells one life of a pooled unit from the next by comparing the activation count copied at
 * construction with the object's present one.
 */
#include "battle/simulation/units/UnitLife.h"

#include "battle/simulation/units/UnitController.h"

namespace gorath {

UnitLife::UnitLife(UnitController& unit) : object(&unit), activationCount(unit.activationCount) {}

UnitController* UnitLife::UnlessReused() const {
    UnitController* unit = object;
    return unit && unit->activationCount == activationCount ? unit : nullptr;
}

UnitController* UnitLife::IfInPlay() const {
    UnitController* unit = UnlessReused();
    return unit && !unit->isInPool ? unit : nullptr;
}

}  // namespace gorath
