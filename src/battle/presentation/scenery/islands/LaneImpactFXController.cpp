#include "battle/presentation/scenery/islands/LaneImpactFXController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(LaneImpactFXController);

}  // namespace gorath
