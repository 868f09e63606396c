/*
 * Registers GorathController with the reflection system and adds no other code.
 */
#include "battle/presentation/scenery/GorathController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(GorathController);

}  // namespace gorath
