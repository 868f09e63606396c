/*
 * Registers the marker component, which adds no state or behaviour.
 */
#include "battle/presentation/units/model/BoneLocatorScript.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(BoneLocatorScript);

}  // namespace gorath
