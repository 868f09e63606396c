#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Enum.h"

#include <array>

namespace gorath {

GORATH_NAMED_ENUM(GameCurrencyConstants, Gold, Token);

GORATH_NAMED_ENUM(ConsumableConstants, ManaCharge = 0, PowerCharge = 1, ExperienceBoost = 4,
                  BattlePointBoost = 5);

GORATH_NAMED_ENUM(UpgradeablesConstants, HitPoints, Mana, PowerChargeCapacity, ManaChargeCapacity);

/// Normal experience climbs the level track; paragon experience counts on for ever after it.
GORATH_NAMED_ENUM(ExperienceType, Normal, Paragon);

/// What a thing costs in each currency that can buy it.
using PriceList = OrderedMap<GameCurrencyConstants, int>;

inline constexpr std::array allCurrencies{GameCurrencyConstants::Gold,
                                          GameCurrencyConstants::Token};
inline constexpr std::array allConsumables{
    ConsumableConstants::ManaCharge, ConsumableConstants::PowerCharge,
    ConsumableConstants::ExperienceBoost, ConsumableConstants::BattlePointBoost};
inline constexpr std::array allUpgradeables{
    UpgradeablesConstants::HitPoints, UpgradeablesConstants::Mana,
    UpgradeablesConstants::PowerChargeCapacity, UpgradeablesConstants::ManaChargeCapacity};
inline constexpr std::array allExperienceTypes{ExperienceType::Normal, ExperienceType::Paragon};

/// A table with a default value for every kind. A value with a `type` field is told its kind.
template <class Value, class Kinds>
auto EntryPerKind(const Kinds& kinds) {
    OrderedMap<typename Kinds::value_type, Value> table;
    for (const auto kind : kinds) {
        [[maybe_unused]] Value& entry = table[kind];
        if constexpr (requires { entry.type = kind; }) entry.type = kind;
    }
    return table;
}

}  // namespace gorath
