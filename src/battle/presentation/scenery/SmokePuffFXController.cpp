/*
 * Registers SmokePuffFXController for reflection; its Init just returns it to the pool.
 */
#include "battle/presentation/scenery/SmokePuffFXController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(SmokePuffFXController);

}  // namespace gorath
