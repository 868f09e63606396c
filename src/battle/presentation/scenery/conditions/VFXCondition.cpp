#include "battle/presentation/scenery/conditions/VFXCondition.h"

#include "battle/presentation/scenery/conditions/ISustainVFXController.h"
#include "battle/presentation/scenery/conditions/VFXController.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {

VFXCondition::VFXCondition(ConditionKind conditionType, const std::type_info& poolablevfxType)
    : conditionType(conditionType), poolablevfxType(&poolablevfxType) {}

VFXCondition::VFXCondition(DestructibleStatType statType, const std::type_info& poolablevfxType)
    : conditionType(ConditionKind::Stat), statType(statType), poolablevfxType(&poolablevfxType) {}

void VFXCondition::Activate(VFXController& binder, bool isAura, PlayerController* sender) {
    if (!isActive && !isAuraActive) {
        sustainVFX =
            dynamic_cast<ISustainVFXController*>(PoolManager::GetPoolable(*poolablevfxType).get());
        if (!sustainVFX) return;
        sustainVFX->transform()->SetParent(binder.transform());
        sustainVFX->transform()->SetLocalPosition(Vector3::zero);
        binder.Show(*sustainVFX, sender);
    }
    (isAura ? isAuraActive : isActive) = true;
}

void VFXCondition::Deactivate(bool isAura) {
    (isAura ? isAuraActive : isActive) = false;
    if (!isActive && !isAuraActive) ForceRemoveSpell();
}

void VFXCondition::ForceRemoveSpell() {
    isActive = isAuraActive = false;
    if (!sustainVFX) return;
    sustainVFX->Deactivate();
    sustainVFX = nullptr;
}

void VFXCondition::TriggerConditionEffect(int effectIndex) {
    if (sustainVFX) sustainVFX->TriggerConditionEffect(effectIndex);
}

}  // namespace gorath
