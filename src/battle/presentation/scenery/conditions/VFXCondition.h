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
    virtual ~VFXCondition() = default;

    /// Stays off when the pool has no effect to give.
    void Activate(VFXController& binder, bool isAura, PlayerController* sender = nullptr);
    void Deactivate(VFXController& binder, bool isAura);
    void ForceRemoveSpell();
    void TriggerConditionEffect(int effectIndex);

    const ISustainVFXController* shownEffect() const { return sustainVFX.get(); }

    /// Exactly this kind: a root or a stun is not shown as a freeze. The kind stands for the
    /// condition's class, which is how conditions are told apart here.
    ConditionKind conditionType;
    /// Whoever the binding was made for; the binders make theirs for nobody, and nothing reads it.
    Ref<PlayerController> sender;

private:
    const std::type_info* poolablevfxType;
    bool isActive = false;
    bool isAuraActive = false;
    Ref<ISustainVFXController> sustainVFX;
};

/// Watches the stat conditions of one stat.
class VFXStatCondition : public VFXCondition {
public:
    VFXStatCondition(const std::type_info& poolablevfxType, DestructibleStatType statType,
                     PlayerController* owner = nullptr);

    DestructibleStatType statType;
};

}  // namespace gorath
