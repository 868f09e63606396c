/*
 * Links a carrier's condition list to the auras of the units in play. Outgoing auras are searched
 * on its own list, with the carrier as source; incoming ones are asked of the unit manager, with
 * the carrier as target. When an aura comes or goes here, the manager is told.
 */
#include "battle/simulation/conditions/DestructibleConditionController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "battle/simulation/units/UnitManager.h"

namespace gorath {

GORATH_REGISTER(DestructibleConditionController);

void DestructibleConditionController::Init(IDestructibleController& destructible) {
    destructibleController = &destructible;
    unitManager = UnitManager::instance();
    // Comes last, because clearing a list that was not empty calls OnAurasChanged, which needs the
    // manager.
    ConditionController::Init();
}

const DestructibleStatCondition* DestructibleConditionController::FindStatAura(
    const IDestructibleController& target, DestructibleStatType statType) const {
    for (const auto& condition : GetAllConditions()) {
        const auto* stat = condition->As<DestructibleStatCondition>();
        if (stat && stat->statType == statType && stat->Covers(*destructibleController, target))
            return stat;
    }
    return nullptr;
}

bool DestructibleConditionController::HasStatAura(const IDestructibleController& target,
                                                  DestructibleStatType statType) const {
    return FindStatAura(target, statType) != nullptr;
}

float DestructibleConditionController::GetAuraAmount(const IDestructibleController& target,
                                                     DestructibleStatType statType) const {
    const DestructibleStatCondition* aura = FindStatAura(target, statType);
    // An amount of 1.25 gives 0.25. An amount of 1 gives 0, the same as no aura; HasStatAura tells
    // the two apart.
    return aura ? aura->amount - 1 : 0;
}

const DestructibleCondition* DestructibleConditionController::FindAura(ConditionKind kind) const {
    // While there is no manager, lookups see just the carrier's own conditions.
    return unitManager ? unitManager->auras().FindFirst(kind, *destructibleController) : nullptr;
}

std::vector<DestructibleCondition*> DestructibleConditionController::FindAuras(
    ConditionKind kind) const {
    return unitManager ? unitManager->GetAuraConditions(kind, *destructibleController)
                       : std::vector<DestructibleCondition*>();
}

void DestructibleConditionController::OnAurasChanged() {
    if (unitManager) unitManager->InvalidateAuras();
}

}  // namespace gorath
