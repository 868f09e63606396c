/*
 * Joins an operation that a clip can name to a configurable call on another object; running the
 * first makes the second at once.
 */
#include "battle/presentation/scenery/render/TriggerEventOnTarget.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(TriggerEventOnTarget);

void TriggerEventOnTarget::Describe(Fields<TriggerEventOnTarget>& fields) {
    fields.Base<Component>();
    fields.Add("target", &TriggerEventOnTarget::target);
    fields.Operation("TriggerFromAnimation", &TriggerEventOnTarget::TriggerFromAnimation);
}

}  // namespace gorath
