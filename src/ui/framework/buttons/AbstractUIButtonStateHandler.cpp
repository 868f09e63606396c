#include "ui/framework/buttons/AbstractUIButtonStateHandler.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"

namespace gorath {

void AbstractUIButtonStateHandler::Describe(Fields<AbstractUIButtonStateHandler>& fields) {
    fields.Base<Component>();
    fields.Add("label", &AbstractUIButtonStateHandler::label);
}

void AbstractUIButtonStateHandler::Awake() {
    button = GetComponent<Button>();
    State = button->state();
    StateChanged(State, State);
}

void AbstractUIButtonStateHandler::Update() {
    const ButtonState old = std::exchange(State, button->state());
    if (old != State) StateChanged(old, State);
}

}  // namespace gorath
