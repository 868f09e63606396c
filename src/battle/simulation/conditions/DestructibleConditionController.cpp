#include "battle/simulation/conditions/DestructibleConditionController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "battle/simulation/units/UnitManager.h"

namespace gorath {

GORATH_REGISTER(DestructibleConditionController);

void DestructibleConditionController::Init(IDestructibleController& destructible) {
    destructibleController = &destructible;
    unitManager = UnitManager::instance();
    ConditionController::Init();
}

const DestructibleCondition* DestructibleConditionController::FindAura(ConditionKind kind) const {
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
