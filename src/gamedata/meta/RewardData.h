#pragma once

#include "base/reflect/Fields.h"
#include "service/records/WireEnums.h"
#include "service/rewards/RewardItem.h"

#include <optional>
#include <string>

namespace gorath {

/// A reward in the form that the offline service credits.
struct RewardData {
    static void Describe(Fields<RewardData>& fields);

    dto::Common::RewardType type = dto::Common::RewardType::Gold;
    std::optional<int> AncientId;
    int amount = 1;
    std::string AncientBoxId;
};

/// A chance at a list of rewards. No part of the game reads it.
struct AncientTreasureRewardData {
    static void Describe(Fields<AncientTreasureRewardData>& fields);

    int chance = 0;
    RewardItems rewards;
    /// Whether the editor shows the record unfolded; not stored.
    bool foldOut = false;
};

/// Battle points for a share of something the designers had in mind. No part of the game reads it.
struct BattlePointRewardData {
    static void Describe(Fields<BattlePointRewardData>& fields);

    int Precentage = 0;
    int BattlePoints = 0;
    /// Whether the editor shows the record unfolded; not stored.
    bool foldOut = false;
};

}  // namespace gorath
