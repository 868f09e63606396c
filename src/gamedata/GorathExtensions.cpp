/*
 * Maps consumables to the rewards that grant them, and looks up the display properties of four
 * enumerations in the current game data.
 */
#include "gamedata/GorathExtensions.h"

#include "gamedata/GameData.h"

namespace gorath {

dto::Common::RewardType GorathExtensions::ConvertToRewardType(ConsumableConstants kind) {
    // The switch has no default label, so a compiler can warn when an enumerator is added without
    // a case here.
    switch (kind) {
        case ConsumableConstants::ManaCharge: return dto::Common::RewardType::ManaCharge;
        case ConsumableConstants::PowerCharge: return dto::Common::RewardType::PowerCharge;
        case ConsumableConstants::ExperienceBoost:
            return dto::Common::RewardType::ExperienceBooster;
        case ConsumableConstants::BattlePointBoost:
            return dto::Common::RewardType::BattlePointBooster;
    }
    return {};
}

const GameCurrencyEnumProperties& GorathExtensions::Properties(GameCurrencyConstants kind) {
    // Answers a reference into the current game data's table, not a copy, so it must not be used
    // after that entry is gone. The other overloads work the same way, and game data must be
    // current before any of them is called.
    return GameData::current()->GameCurrencyEnumProperties.at(kind);
}

const ConsumableConstantsProperties& GorathExtensions::Properties(ConsumableConstants kind) {
    return GameData::current()->ConsumablesEnumProperties.at(kind);
}

const UpgradeablesConstantsProperties& GorathExtensions::Properties(UpgradeablesConstants kind) {
    return GameData::current()->UpgradablesEnumProperties.at(kind);
}

const DestructibleStatTypeEnumProperties& GorathExtensions::Properties(DestructibleStatType kind) {
    return GameData::current()->DestructibleStatTypeEnumProperties.at(kind);
}

}  // namespace gorath
