#pragma once

#include "base/time/DateTime.h"
#include "service/rewards/RewardItem.h"

namespace gorath {

/// Today's challenge and what claiming it pays.
struct DailyChallenge {
    enum class DailyChallengeRewardState { Unavailable = 1, Available, Claimed };

    DailyChallengeRewardState state = DailyChallengeRewardState::Unavailable;
    /// Local time.
    DateTime EndTime = DateTime::Now();
    RewardItems rewards;
};

}  // namespace gorath
