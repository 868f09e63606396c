/*
 * Registers a component whose methods are all inline in its header.
 */
#include "battle/presentation/scenery/heroes/GorathPowerFXController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(GorathPowerFXController);

}  // namespace gorath
