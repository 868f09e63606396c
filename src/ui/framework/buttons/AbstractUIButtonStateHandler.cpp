/*
 * Watches a button by comparing its state with the last one seen on each update, and passes
 * differences to `StateChanged`. The button is looked up once and then cached.
 */
#include "ui/framework/buttons/AbstractUIButtonStateHandler.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"

namespace gorath {

void AbstractUIButtonStateHandler::Describe(Fields<AbstractUIButtonStateHandler>& fields) {
    fields.Base<Component>();
    fields.Add("_label", &AbstractUIButtonStateHandler::_label);
}

Ref<Button> AbstractUIButtonStateHandler::Button() {
    if (!_gotButtonComponent) {
        _button = GetComponent<gorath::Button>();
        // Seeds `State` with the current state, so the first `Update` does not report a change
        // from the default.
        State = _button->state();
        _gotButtonComponent = true;
    }
    return _button;
}

void AbstractUIButtonStateHandler::Awake() {
    const ButtonState state = Button()->state();
    // Lets the subclass set up its first look before anything has changed.
    StateChanged(state, state);
}

void AbstractUIButtonStateHandler::Update() {
    // A state that changes and reverts between two updates goes unnoticed.
    const ButtonState old = std::exchange(State, Button()->state());
    if (old != State) StateChanged(old, State);
}

Ref<Button> TabButton(const Component& handler) {
    return handler.gameObject()->GetComponent<Button>();
}

void SetTabLabel(const Component& handler, const char* key) {
    handler.transform()->FindDescendant("Label")->gameObject()->GetComponent<Label>()->text =
        Strings::Get(key);
}

}  // namespace gorath
