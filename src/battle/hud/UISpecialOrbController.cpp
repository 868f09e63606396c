/*
 * Registers UISpecialOrbController through the macro that Fields.h provides.
 */
#include "battle/hud/UISpecialOrbController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UISpecialOrbController);

}  // namespace gorath
