/*
 * Registers UIUnitManager through the macro that Fields.h provides.
 */
#include "battle/hud/UIUnitManager.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UIUnitManager);

}  // namespace gorath
