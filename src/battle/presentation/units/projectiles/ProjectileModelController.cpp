/*
 * Registers the base projectile look, whose empty hooks show nothing by themselves.
 */
#include "battle/presentation/units/projectiles/ProjectileModelController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/projectiles/ProjectileController.h"

namespace gorath {

GORATH_REGISTER(ProjectileModelController);

}  // namespace gorath
