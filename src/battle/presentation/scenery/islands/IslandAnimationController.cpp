#include "battle/presentation/scenery/islands/IslandAnimationController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(IslandAnimationController);

}  // namespace gorath
