/*
 * Tells the reflection layer which members of a level and of its stat records are fields, and
 * answers two questions about them: how a stat is printed, and which record a level has for a
 * given stat.
 */
#include "gamedata/units/UnitLevel.h"

#include <algorithm>

namespace gorath {

void UnitLevelData::Describe(Fields<UnitLevelData>& fields) {
    fields.Add("statType", &UnitLevelData::statType);
    fields.Add("statValue", &UnitLevelData::statValue);
    fields.Add("blendMode", &UnitLevelData::blendMode);
}

void UnitLevel::Describe(Fields<UnitLevel>& fields) {
    fields.Add("levelIndex", &UnitLevel::levelIndex);
    fields.Add("statData", &UnitLevel::statData);
    fields.Add("name", &UnitLevel::name);
}

StatValueType UnitLevelData::GetStatValueType() const {
    using enum DestructibleStatType;
    const bool fractional =
        statType == MovementSpeed || statType == AttackSpeed || statType == Range;
    return fractional ? StatValueType::FloatingPoint : StatValueType::Integer;
}

const UnitLevelData* UnitLevel::GetLevelData(DestructibleStatType statType) const {
    const auto found = std::ranges::find(statData, statType, &UnitLevelData::statType);
    // The pointer leads into statData itself, so it holds only until that vector changes. Of two
    // records for one stat, the first wins.
    return found == statData.end() ? nullptr : &*found;
}

}  // namespace gorath
