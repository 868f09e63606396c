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

}  // namespace gorath
