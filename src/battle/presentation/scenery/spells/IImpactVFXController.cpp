/*
 * Adds no fields of its own; derived effects inherit the pooled base's fields through it.
 */
#include "battle/presentation/scenery/spells/IImpactVFXController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(IImpactVFXController);

void IImpactVFXController::Describe(Fields<IImpactVFXController>& fields) {
    fields.Base<PooledFX>();
}

}  // namespace gorath
