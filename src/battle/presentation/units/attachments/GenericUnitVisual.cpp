/*
 * Registers the attachments' common base, which describes no fields itself.
 */
#include "battle/presentation/units/attachments/GenericUnitVisual.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(GenericUnitVisual);

}  // namespace gorath
