#include "battle/presentation/scenery/camera/InGameCameraController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(InGameCameraController);

}  // namespace gorath
