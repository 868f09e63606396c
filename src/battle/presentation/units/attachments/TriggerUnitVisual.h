#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class GenericUnitVisual;

/// Lets a clip's event play a visual elsewhere in the model.
class TriggerUnitVisual : public Component {
public:
    static void Describe(Fields<TriggerUnitVisual>& fields);

    void TriggerVisual();

private:
    Ref<GenericUnitVisual> visualToTrigger;
};

}  // namespace gorath
