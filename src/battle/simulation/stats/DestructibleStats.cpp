/*
 * Looks up a stat among the owner's base values and, unless asked not to, passes it through the
 * owner's conditions on each read.
 */
#include "battle/simulation/stats/DestructibleStats.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"

namespace gorath {

GORATH_REGISTER(DestructibleStats);

void DestructibleStats::Awake() {
    conditionController = GetComponent<DestructibleConditionController>();
}

float DestructibleStats::GetStatValue(DestructibleStatType statType, bool ignoreConditions) const {
    for (const DestructibleStatsEntity& entity : entities) {
        // The first entry of a type wins, so a duplicate further down has no effect. Conditions
        // modify only an entry that exists; a stat without one stays 0.
        if (entity.statType == statType) {
            return ignoreConditions ? entity.value : ApplyConditions(entity);
        }
    }
    return 0;
}

float DestructibleStats::ApplyConditions(const DestructibleStatsEntity& entity) const {
    return conditionController->ModifyStatValue(entity);
}

}  // namespace gorath
