#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/OperationCall.h"

namespace gorath {

/// Passes a clip's event on to an operation of another object.
class TriggerEventOnTarget : public Component {
public:
    static void Describe(Fields<TriggerEventOnTarget>& fields);

    void TriggerFromAnimation() { target(); }

private:
    OperationCall target;
};

}  // namespace gorath
