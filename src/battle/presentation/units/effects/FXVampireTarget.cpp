/*
 * Attaches the glow to its owner's transform, plays it there and returns it to the pool after four
 * seconds.
 */
#include "battle/presentation/units/effects/FXVampireTarget.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXVampireTarget);

Task FXVampireTarget::Show(UnitList, const UnitAbility*) {
    AttachTo(owner->transform());
    Play();
    co_await ReturnAfter(4);
}

}  // namespace gorath
