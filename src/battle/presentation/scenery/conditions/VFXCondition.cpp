/*
 * Holds at most one pooled effect for two independent reasons, a condition of the carrier's own
 * and an aura. The first reason to rise fetches the effect and has the binder start it; the last
 * to fall releases it.
 */
#include "battle/presentation/scenery/conditions/VFXCondition.h"

#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/conditions/ISustainVFXController.h"
#include "battle/presentation/scenery/conditions/VFXController.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {

VFXCondition::VFXCondition(ConditionKind conditionType, const std::type_info& poolablevfxType)
    : conditionType(conditionType), poolablevfxType(&poolablevfxType) {}

VFXStatCondition::VFXStatCondition(const std::type_info& poolablevfxType,
                                   DestructibleStatType statType, PlayerController* owner)
    : VFXCondition(ConditionKind::Stat, poolablevfxType), statType(statType) {
    sender = owner;
}

void VFXCondition::Activate(VFXController& binder, bool isAura, PlayerController* sender) {
    if (!isActive && !isAuraActive) {
        sustainVFX =
            dynamic_cast<ISustainVFXController*>(PoolManager::GetPoolable(*poolablevfxType).get());
        // Leaves before the flag is set, so both stay down and the next Activate asks the pool
        // again.
        if (!sustainVFX) return;
        sustainVFX->transform()->SetParent(binder.transform());
        sustainVFX->transform()->SetLocalPosition(Vector3::zero);
        // Comes after the placing because an effect may override it: the spider web sets its own
        // position and detaches.
        binder.Show(*sustainVFX, sender);
    }
    (isAura ? isAuraActive : isActive) = true;
}

void VFXCondition::Deactivate(VFXController& /*binder*/, bool isAura) {
    (isAura ? isAuraActive : isActive) = false;
    if (!isActive && !isAuraActive) ForceRemoveSpell();
}

void VFXCondition::ForceRemoveSpell() {
    isActive = isAuraActive = false;
    if (!sustainVFX) return;
    sustainVFX->Deactivate();
    // The effect sees to its own return, and the web stays out a while for its farewell. The
    // binding forgets it at once, so the next Activate fetches anew.
    sustainVFX = nullptr;
}

void VFXCondition::TriggerConditionEffect(int effectIndex) {
    if (sustainVFX) sustainVFX->TriggerConditionEffect(effectIndex);
}

}  // namespace gorath
