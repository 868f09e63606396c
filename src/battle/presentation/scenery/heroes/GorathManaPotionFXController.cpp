/*
 * Registers a component whose methods sit inline in its header.
 */
#include "battle/presentation/scenery/heroes/GorathManaPotionFXController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(GorathManaPotionFXController);

}  // namespace gorath
