/*
 * Passes a clip's event on to the Play method of whichever visual the template names, so one
 * component serves different effects. Without a visual it does nothing.
 */
#include "battle/presentation/units/attachments/TriggerUnitVisual.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/attachments/GenericUnitVisual.h"

namespace gorath {

GORATH_REGISTER(TriggerUnitVisual);

void TriggerUnitVisual::Describe(Fields<TriggerUnitVisual>& fields) {
    fields.Base<Component>();
    fields.Add("visualToTrigger", &TriggerUnitVisual::visualToTrigger);
    fields.Operation("TriggerVisual", &TriggerUnitVisual::TriggerVisual);
}

void TriggerUnitVisual::TriggerVisual() {
    if (visualToTrigger) visualToTrigger->Play();
}

}  // namespace gorath
