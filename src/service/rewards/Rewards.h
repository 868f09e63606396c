#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Enum.h"
#include "service/rewards/RewardBranch.h"

namespace gorath {

/// Where a reward came from.
GORATH_NAMED_ENUM(RewardsListType, Store, LevelUp, AncientUpgrade, TutorialRewards,
                  OneTimeClaimables, TournamentRewards, DailyChallengeRewards, Misc, InApp, Battle,
                  VideoAd, GorathRelated);

/// What the service has granted and the player has not yet been shown, by source.
///
/// The player model lags behind the service by exactly `TotalRewards()`, until the celebrations
/// have counted it up.
struct Rewards {
    using RewardsListType = gorath::RewardsListType;

    RewardBranch& operator[](RewardsListType source) { return rewardz.at(source); }
    const RewardBranch& operator[](RewardsListType source) const { return rewardz.at(source); }

    RewardBranch TotalRewards() const;
    Rewards& operator+=(const Rewards& other);

    /// Every source, in the order of their values.
    OrderedMap<RewardsListType, RewardBranch> rewardz =
        EntryPerKind<RewardBranch>(EnumValues<RewardsListType>());
};

}  // namespace gorath
