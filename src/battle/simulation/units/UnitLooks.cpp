/*
 * Keeps one shared pointer to the looks in use, which starts at a do-nothing instance and returns
 * to it on null.
 */
#include "battle/simulation/units/UnitLooks.h"

#include "battle/simulation/units/UnitController.h"

namespace gorath {
namespace {

UnitLooks unseen;
UnitLooks* inUse = &unseen;

}  // namespace

UnitLooks& UnitLooks::current() {
    return *inUse;
}

void UnitLooks::Use(UnitLooks* looks) {
    inUse = looks ? looks : &unseen;
}

Transform* UnitLooks::ModelRoot(UnitController& unit) {
    return unit.transform();
}

}  // namespace gorath
