#pragma once

#include "base/reflect/Fields.h"
#include "service/records/WireEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace gorath::dto::Common {

struct Reward {
    static void Describe(Fields<Reward>& fields);

    dto::Common::RewardType RewardType{};
    int RewardAmount = 0;
    /// Granted on top, for experience and battle points.
    int BonusRewardAmount = 0;
    std::optional<int> AncientUnitId;
    std::string MysteryBoxId;
};

/// Rewards that were granted together.
struct RewardContainer {
    static void Describe(Fields<RewardContainer>& fields);

    /// Set when they came out of that box.
    std::string MysteryBoxId;
    std::vector<Reward> Rewards;
};

/// What the service granted with one reply, by source.
struct Rewards {
    static void Describe(Fields<Rewards>& fields);

    std::vector<RewardContainer> LevelUp;
    std::vector<RewardContainer> CoreGame;
    std::vector<RewardContainer> DailyChallenge;
    std::vector<RewardContainer> OneTimeClaimable;
    std::vector<RewardContainer> Tournament;
    std::vector<RewardContainer> VideoAd;
    std::vector<RewardContainer> Store;
};

}  // namespace gorath::dto::Common
