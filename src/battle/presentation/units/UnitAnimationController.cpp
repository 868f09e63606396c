/*
 * Registers a base whose hooks are empty and whose clip length is 0.
 */
#include "battle/presentation/units/UnitAnimationController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UnitAnimationController);

}  // namespace gorath
