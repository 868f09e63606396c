/*
 * Describes the click operation as a field, so that it can be bound by name.
 */
#include "ui/framework/buttons/ButtonClickHandler.h"

#include "base/reflect/Fields.h"

namespace gorath {

void ButtonClickHandler::Describe(Fields<ButtonClickHandler>& fields) {
    fields.Base<Component>();
    fields.Add("onClick", &ButtonClickHandler::onClick);
}
GORATH_REGISTER(ButtonClickHandler);

}  // namespace gorath
