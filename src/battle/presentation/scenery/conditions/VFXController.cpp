/*
 * Finds the binding that belongs to a condition and passes on the condition's arrival, departure
 * or one-off reaction. A condition without a binding is ignored, and arrivals and departures count
 * as the carrier's own, not as an aura.
 */
#include "battle/presentation/scenery/conditions/VFXController.h"

#include "battle/simulation/conditions/DestructibleStatCondition.h"

namespace gorath {

VFXCondition* VFXController::GetUnitVFXCondtion(const DestructibleCondition& condition) {
    for (const auto& binding : VFXConditions) {
        if (binding->conditionType != condition.kind) continue;
        if (const auto* stat = dynamic_cast<const VFXStatCondition*>(binding.get())) {
            const auto* statCondition = condition.As<DestructibleStatCondition>();
            // Stat bindings all carry the kind Stat, so the stat itself must tell them apart: an
            // attack-speed condition skips a binding made for another stat.
            if (!statCondition || statCondition->statType != stat->statType) continue;
        }
        return binding.get();
    }
    return nullptr;
}

void VFXController::OnConditionAdded(const DestructibleCondition& condition) {
    if (VFXCondition* binding = GetUnitVFXCondtion(condition)) binding->Activate(*this, false);
}

void VFXController::OnConditionRemoved(const DestructibleCondition& condition) {
    if (VFXCondition* binding = GetUnitVFXCondtion(condition)) binding->Deactivate(*this, false);
}

void VFXController::OnConditionEffectTriggered(const DestructibleCondition& condition,
                                               int effectIndex) {
    if (VFXCondition* binding = GetUnitVFXCondtion(condition)) {
        binding->TriggerConditionEffect(effectIndex);
    }
}

}  // namespace gorath
