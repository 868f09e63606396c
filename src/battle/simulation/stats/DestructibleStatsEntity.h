/*
 * Pairs a stat with its base value, as DestructibleStats stores and searches them.
 */
#pragma once

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/DestructibleStatType.h"

namespace gorath {

/// The base value of one stat.
struct DestructibleStatsEntity {
    static void Describe(Fields<DestructibleStatsEntity>& fields) {
        fields.Add("statType", &DestructibleStatsEntity::statType);
        fields.Add("value", &DestructibleStatsEntity::value);
    }

    // An entry whose type is left unset counts as Health, so set it before adding the entry to a
    // stat block.
    DestructibleStatType statType = DestructibleStatType::Health;
    float value = 0;
};

}  // namespace gorath
