#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/OperationCall.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

/// Passes a click on its object to an operation bound in content, for what is not a `Button`.
class ButtonClickHandler : public Component, public PressHandler {
public:
    static void Describe(Fields<ButtonClickHandler>& fields);

    void OnClick() const { onClick(); }

private:
    void OnPointerClick(const PointerEvent&) override { OnClick(); }

    OperationCall onClick;
};

}  // namespace gorath
