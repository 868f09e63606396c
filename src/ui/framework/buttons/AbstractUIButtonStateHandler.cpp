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

Ref<Button> TabButton(const Component& handler) {
    return handler.gameObject()->GetComponent<Button>();
}

void SetTabLabel(const Component& handler, const char* key) {
    handler.transform()->FindDescendant("Label")->gameObject()->GetComponent<Label>()->text =
        Strings::Get(key);
}

}  // namespace gorath
