#pragma once

#include "base/reflect/Fields.h"
#include "service/rewards/RewardItem.h"

#include <array>

namespace gorath {

/// What the daily challenge pays.
struct DailyChallengeRewardData {
    static void Describe(Fields<DailyChallengeRewardData>& fields);

    int FacebookBonusAmount = 0;
    float VideoWatchedMultiplier = 1;
    RewardItems Rewards;
    /// Whether the editor shows the record unfolded; not stored.
    bool foldOut = false;
};

/// A gift that each player can claim once.
struct OneTimeClaimable {
    static void Describe(Fields<OneTimeClaimable>& fields);

    RewardItems Rewards;
};

/// The keys of those gifts.
struct OneTimeClaim {
    static constexpr const char* LikeMorvendelPage = "LikeMorvendelPage";
    static constexpr const char* FirstHealthUpgrade = "FirstHealthUpgrade";
    static constexpr const char* MysteryBoxClaim = "MysteryBoxClaim";
    static constexpr std::array Entries{LikeMorvendelPage, FirstHealthUpgrade, MysteryBoxClaim};
};

}  // namespace gorath
