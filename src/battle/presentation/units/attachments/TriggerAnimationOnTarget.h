#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class FXHealerStaffAbilityController;

/// Lets a clip's event flare the healer's staff.
class TriggerAnimationOnTarget : public Component {
public:
    static void Describe(Fields<TriggerAnimationOnTarget>& fields);

    void TriggerTargetState();

private:
    Ref<FXHealerStaffAbilityController> staffScript;
};

}  // namespace gorath
