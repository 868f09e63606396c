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
    /// The design data's reward items themselves, in a list of the model's own: a model outlives
    /// the design data it was made with, which start-up reads anew whenever it runs again, so it
    /// cannot hold their list.
    RewardItems rewards;
};

}  // namespace gorath
