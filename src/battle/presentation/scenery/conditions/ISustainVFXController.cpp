/*
 * Registers the shared base of the sustained effects and chains its description to PooledFX.
 */
#include "battle/presentation/scenery/conditions/ISustainVFXController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(ISustainVFXController);

void ISustainVFXController::Describe(Fields<ISustainVFXController>& fields) {
    fields.Base<PooledFX>();
}

}  // namespace gorath
