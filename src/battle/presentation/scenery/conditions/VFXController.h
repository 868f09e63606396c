#pragma once

#include <memory>
#include <vector>

#include "base/Ref.h"
#include "battle/presentation/scenery/conditions/VFXCondition.h"
#include "engine/scene/Component.h"

namespace gorath {

class DestructibleCondition;
class LaneController;
class UnitController;

/// Makes the conditions of a unit or a lane visible, by comparing at every step what is present
/// with what is shown. Polling also catches auras, which come and go without any event on those
/// they cover.
class VFXController : public Component {
public:
    virtual void Init(UnitController& /*unitController*/) {}
    virtual void Init(LaneController& /*laneController*/) {}
    /// Fills the bindings, once.
    virtual void CreateVFXConditions() {}

    /// The first binding of exactly the condition's class (and, for a stat condition, its stat).
    VFXCondition* GetUnitVFXCondtion(const DestructibleCondition& condition);
    // The bindings follow the conditions by polling; these two are for callers that know of a
    // change at once, and nothing in the battle calls them.
    void OnConditionAdded(const DestructibleCondition& condition);
    void OnConditionRemoved(const DestructibleCondition& condition);
    /// Passes a condition's one-off reaction on to the effect that shows it.
    void OnConditionEffectTriggered(const DestructibleCondition& condition, int effectIndex);

    /// Starts an effect that a binding has just hung below this object: on the unit for a unit's
    /// binder, on the lane (with the caster) for a lane's.
    virtual void Show(ISustainVFXController& effect, PlayerController* sender) = 0;

protected:
    void SetShown(VFXCondition& binding, bool isShown, bool isAura,
                  PlayerController* sender = nullptr) {
        if (isShown) {
            binding.Activate(*this, isAura, sender);
        } else {
            binding.Deactivate(*this, isAura);
        }
    }

    /// The unit shown; a lane's binder leaves it empty.
    Ref<UnitController> unitController;
    /// Held by pointer, as the stat bindings are a kind of their own.
    std::vector<std::unique_ptr<VFXCondition>> VFXConditions;
};

}  // namespace gorath
