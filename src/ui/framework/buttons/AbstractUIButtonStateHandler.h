#pragma once

#include "engine/widgets/Button.h"

namespace gorath {

class Label;

/// Tells its subclass of each change in the state of the button beside it.
class AbstractUIButtonStateHandler : public Component {
public:
    static void Describe(Fields<AbstractUIButtonStateHandler>& fields);

    /// The button on its own object, looked up on first use.
    Ref<gorath::Button> Button();
    Ref<gorath::Label> Label() const { return _label; }

    /// The last state seen.
    ButtonState State = ButtonState::Normal;

protected:
    /// Also called once at the outset, with the two states equal.
    virtual void StateChanged(ButtonState oldState, ButtonState newState) = 0;

    void Awake() override;
    void Update() override;

private:
    bool _gotButtonComponent = false;
    Ref<gorath::Button> _button;
    Ref<gorath::Label> _label;
};

/// The button that a tab's state handler sits beside.
Ref<Button> TabButton(const Component& handler);

/// Writes the text of `key` into the "Label" below a tab's state handler.
void SetTabLabel(const Component& handler, const char* key);

}  // namespace gorath
