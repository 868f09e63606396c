#pragma once

#include "engine/widgets/Button.h"

namespace gorath {

class Label;

/// Tells its subclass of each change in the state of the button beside it.
class AbstractUIButtonStateHandler : public Component {
public:
    static void Describe(Fields<AbstractUIButtonStateHandler>& fields);

protected:
    /// Also called once at the outset, with the two states equal.
    virtual void StateChanged(ButtonState oldState, ButtonState newState) = 0;

    void Awake() override;
    void Update() override;

    Ref<Button> button;
    Ref<Label> label;
    /// The last one seen.
    ButtonState State = ButtonState::Normal;
};

/// The button that a tab's state handler sits beside.
Ref<Button> TabButton(const Component& handler);

/// Writes the text of `key` into the "Label" below a tab's state handler.
void SetTabLabel(const Component& handler, const char* key);

}  // namespace gorath
