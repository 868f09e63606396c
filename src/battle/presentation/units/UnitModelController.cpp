/*
 * Registers a component that reports a length of 0 for every clip.
 */
#include "battle/presentation/units/UnitModelController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UnitModelController);

}  // namespace gorath
