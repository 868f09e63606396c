/*
 * Registers the marker component, which adds no state or behaviour of its own.
 */
#include "battle/presentation/units/model/UnitHeadWeapon.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UnitHeadWeapon);

}  // namespace gorath
