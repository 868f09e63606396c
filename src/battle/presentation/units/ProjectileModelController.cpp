/*
 * Registers a component whose calls do nothing unless a subclass overrides them.
 */
#include "battle/presentation/units/ProjectileModelController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(ProjectileModelController);

}  // namespace gorath
