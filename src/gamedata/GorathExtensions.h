#pragma once

#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/stats/DestructibleStatTypeEnumProperties.h"
#include "gamedata/meta/EnumProperties.h"
#include "gamedata/meta/MetaConstants.h"
#include "service/records/WireEnums.h"

namespace gorath {

/// Between the game's enumerations, which start at 0, and the service's, which start at 1; and from
/// a kind to how it is shown. The conversions do not check their range.
namespace GorathExtensions {

constexpr GameCurrencyConstants Convert(dto::Common::CurrencyType kind) {
    return GameCurrencyConstants{static_cast<int>(kind) - 1};
}
constexpr dto::Common::CurrencyType Convert(GameCurrencyConstants kind) {
    return dto::Common::CurrencyType{static_cast<int>(kind) + 1};
}
constexpr dto::Common::ConsumableType Convert(ConsumableConstants kind) {
    return dto::Common::ConsumableType{static_cast<int>(kind) + 1};
}
constexpr UpgradeablesConstants Convert(dto::Common::UpgradeType kind) {
    return UpgradeablesConstants{static_cast<int>(kind) - 1};
}
constexpr dto::Common::UpgradeType Convert(UpgradeablesConstants kind) {
    return dto::Common::UpgradeType{static_cast<int>(kind) + 1};
}

/// The reward that grants a consumable; 0, which names none, for any other value.
dto::Common::RewardType ConvertToRewardType(ConsumableConstants kind);

inline constexpr int skinsPerGorath = 100;

/// The id by which the service knows a hero's skin.
constexpr int CombinedSkinId(int gorathId, int skinId) {
    return gorathId * skinsPerGorath + skinId;
}

// The entries of `GameData::current()`.
const GameCurrencyEnumProperties& Properties(GameCurrencyConstants kind);
const ConsumableConstantsProperties& Properties(ConsumableConstants kind);
const UpgradeablesConstantsProperties& Properties(UpgradeablesConstants kind);
const DestructibleStatTypeEnumProperties& Properties(DestructibleStatType kind);

}  // namespace GorathExtensions

}  // namespace gorath
