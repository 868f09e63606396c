#include "battle/simulation/units/UnitStatsController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "gamedata/units/UnitData.h"

namespace gorath {

GORATH_REGISTER(UnitStatsController);

void UnitStatsController::Init(IDestructibleController& destructible) {
    unit = &dynamic_cast<UnitController&>(destructible);
    const UnitData& data = unit->data();
    entities = data.stats;
    if (data.ancient) {
        const int level = unit->player->settings.ancientUnitUpgrade;
        for (DestructibleStatsEntity& entity : entities) {
            entity.value = data.ModifyStatValueBasedOnLevel(level, entity.statType, entity.value);
        }
    }
}

// The three sources do not add up: an aura beats the lane, and the lane the unit's own conditions.
float UnitStatsController::ApplyConditions(const DestructibleStatsEntity& entity) const {
    const UnitManager& units = *UnitManager::instance();
    if (units.HasStatAura(*unit, entity.statType)) {
        return ApplyAura(entity, units.GetAuraAmount(*unit, entity.statType));
    }
    const float laneValue = unit->lane()->conditionController->ModifyStatValue(entity);
    if (laneValue != entity.value && IsUnderLaneEffect()) return laneValue;
    return conditionController->ModifyStatValue(entity);
}

// Under an aura only conditions marked for the cache count: one that is running multiplies with
// the aura, and while one waits in the cache, what displaced it shuts the aura out.
float UnitStatsController::ApplyAura(const DestructibleStatsEntity& entity,
                                     float auraAmount) const {
    const auto* first = conditionController->GetCondition<DestructibleStatCondition>();
    const auto* waiting = conditionController->GetCachedCondition<DestructibleStatCondition>();
    if (first && waiting) return conditionController->ModifyStatValue(entity);
    if (first && first->statType == entity.statType && first->cacheCondition) {
        return conditionController->ModifyStatValue(entity) * auraAmount;
    }
    return entity.value * auraAmount;
}

// The lane's oldest stat condition decides whom all of them reach.
bool UnitStatsController::IsUnderLaneEffect() const {
    const auto* oldest =
        unit->lane()->conditionController->GetCondition<DestructibleStatCondition>();
    return oldest && !unit->behaviourController->isUnderground &&
           oldest->SpellReaches(oldest->sender, *unit->player);
}

}  // namespace gorath
