#include "battle/presentation/scenery/UnitVFXController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UnitVFXController);

}  // namespace gorath
