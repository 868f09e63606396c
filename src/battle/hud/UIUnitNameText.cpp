/*
 * Registers UIUnitNameText through the macro that Fields.h provides.
 */
#include "battle/hud/UIUnitNameText.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UIUnitNameText);

}  // namespace gorath
