#pragma once

#include "battle/simulation/conditions/DestructibleCondition.h"
#include "battle/simulation/stats/DestructibleStatType.h"

namespace gorath {

/// Names a kind of condition, for a stat condition its stat too. Design records may carry one;
/// the battle itself reads none.
struct ConditionReference {
    ConditionKind conditionType = ConditionKind::Stat;
    DestructibleStatType statType = DestructibleStatType::None;
    DestructibleCondition::ConditionClasses conditionClass =
        DestructibleCondition::ConditionClasses::None;
};

}  // namespace gorath
