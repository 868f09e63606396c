#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/OperationCall.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

/// Calls an operation when the element on its object is clicked.
class UIClickAction : public Component, public PressHandler {
public:
    static void Describe(Fields<UIClickAction>& fields);

private:
    void OnPointerClick(const PointerEvent&) override { onClick(); }

    OperationCall onClick;
};

}  // namespace gorath
