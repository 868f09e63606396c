/*
 * Makes `onClick` a reflected field, so the operation to run can come from data.
 */
#include "battle/hud/widgets/UIClickAction.h"

#include "base/reflect/Fields.h"

namespace gorath {

void UIClickAction::Describe(Fields<UIClickAction>& fields) {
    fields.Base<Component>();
    fields.Add("onClick", &UIClickAction::onClick);
}
GORATH_REGISTER(UIClickAction);

}  // namespace gorath
