#pragma once

#include <typeinfo>

#include "base/Ref.h"
#include "battle/simulation/conditions/DestructibleCondition.h"
#include "battle/simulation/stats/DestructibleStatType.h"

namespace gorath {

class ISustainVFXController;
class PlayerController;
class VFXController;

/// Binds one kind of condition to the effect that shows it. The effect is held exactly while the
/// carrier has the condition, stands in an aura of it, or both; it never restarts in between.
class VFXCondition {
public:
    VFXCondition(ConditionKind conditionType, const std::type_info& poolablevfxType);
    /// Watches the stat conditions of one stat.
    VFXCondition(DestructibleStatType statType, const std::type_info& poolablevfxType);

    /// Stays off when the pool has no effect to give.
    void Activate(VFXController& binder, bool isAura, PlayerController* sender = nullptr);
    void Deactivate(bool isAura);
    void ForceRemoveSpell();
    void TriggerConditionEffect(int effectIndex);

    /// Exactly this kind: a root or a stun is not shown as a freeze.
    ConditionKind conditionType;
    DestructibleStatType statType = DestructibleStatType::None;

private:
    const std::type_info* poolablevfxType;
    bool isActive = false;
    bool isAuraActive = false;
    Ref<ISustainVFXController> sustainVFX;
};

}  // namespace gorath
