/*
 * Registers a component that takes all its behaviour from UnitAnimationController.
 */
#include "battle/presentation/units/DefenderAnimationController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(DefenderAnimationController);

}  // namespace gorath
