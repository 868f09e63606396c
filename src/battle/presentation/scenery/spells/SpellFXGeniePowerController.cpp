/*
 * Registers the type for reflection with its base's fields and none of its own.
 */
#include "battle/presentation/scenery/spells/SpellFXGeniePowerController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(SpellFXGeniePowerController);

void SpellFXGeniePowerController::Describe(Fields<SpellFXGeniePowerController>& fields) {
    fields.Base<IImpactVFXController>();
}

}  // namespace gorath
