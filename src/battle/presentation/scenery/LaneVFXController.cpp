/*
 * Registers LaneVFXController for reflection; its empty methods sit in the header.
 */
#include "battle/presentation/scenery/LaneVFXController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(LaneVFXController);

}  // namespace gorath
