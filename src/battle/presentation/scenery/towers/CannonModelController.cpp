/*
 * Registers the component that shows or hides a tower's whole model object.
 */
#include "battle/presentation/scenery/towers/CannonModelController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(CannonModelController);

}  // namespace gorath
