#include "battle/presentation/scenery/heroes/GorathController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(GorathController);

}  // namespace gorath
