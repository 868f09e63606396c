/*
 * Registers the component, whose Init ignores its unit and does nothing.
 */
#include "battle/presentation/units/model/UnitSkinController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(UnitSkinController);

}  // namespace gorath
