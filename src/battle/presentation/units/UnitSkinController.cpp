/*
 * Registers a bare component, with no data or methods of its own.
 */
#include "battle/presentation/units/UnitSkinController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UnitSkinController);

}  // namespace gorath
