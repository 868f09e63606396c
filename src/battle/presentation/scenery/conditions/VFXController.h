#pragma once

#include <vector>

#include "battle/presentation/scenery/conditions/VFXCondition.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Makes the conditions of a unit or a lane visible, by comparing at every step what is present
/// with what is shown. Polling also catches auras, which come and go without any event on those
/// they cover.
class VFXController : public Component {
public:
    /// Starts an effect that a binding has just hung below this object.
    virtual void Show(ISustainVFXController& effect, PlayerController* sender) = 0;

protected:
    void SetShown(VFXCondition& binding, bool isShown, bool isAura,
                  PlayerController* sender = nullptr) {
        if (isShown) {
            binding.Activate(*this, isAura, sender);
        } else {
            binding.Deactivate(isAura);
        }
    }

    std::vector<VFXCondition> VFXConditions;
};

}  // namespace gorath
