#include "battle/presentation/scenery/towers/CannonAnimationController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(CannonAnimationController);

}  // namespace gorath
