#pragma once

#include <string>
#include "battle/simulation/units/UnitState.h"
#include "engine/scene/Component.h"

namespace gorath {

class DestructibleCondition;
class UnitController;

/// Plays a unit's clips from its state and conditions.
// TODO: not built yet.
class UnitAnimationController : public Component {
public:
    virtual void Init(UnitController& /*unit*/) {}
    virtual void SetNextAnimationState(UnitState /*newState*/) {}
    /// Returns the clip's length in seconds.
    virtual double TriggerSpecificAnimation(const std::string& /*clipName*/) { return 0; }
    virtual void OnConverted() {}
    virtual void Die() {}
    virtual void ConditionAdded(const DestructibleCondition& /*condition*/) {}
    virtual void ConditionRemoved(const DestructibleCondition& /*condition*/) {}
    void ShelteringChanged(bool /*isSheltered*/) {}
    void ImpactFlash() {}
};

}  // namespace gorath
