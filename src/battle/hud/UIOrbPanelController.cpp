/*
 * Registers UIOrbPanelController through the macro that Fields.h provides.
 */
#include "battle/hud/UIOrbPanelController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UIOrbPanelController);

}  // namespace gorath
