#include "battle/presentation/scenery/towers/OverchargeFXController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(OverchargeFXController);

}  // namespace gorath
