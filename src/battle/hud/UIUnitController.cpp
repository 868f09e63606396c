/*
 * Registers UIUnitController through the macro that Fields.h provides.
 */
#include "battle/hud/UIUnitController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UIUnitController);

}  // namespace gorath
