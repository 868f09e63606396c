/*
 * Registers the daily challenge payout and the one-time gifts; `foldOut` is left out because it is
 * editor state.
 */
#include "gamedata/meta/Claimables.h"

namespace gorath {

void DailyChallengeRewardData::Describe(Fields<DailyChallengeRewardData>& fields) {
    fields.Add("FacebookBonusAmount", &DailyChallengeRewardData::FacebookBonusAmount);
    fields.Add("VideoWatchedMultiplier", &DailyChallengeRewardData::VideoWatchedMultiplier);
    fields.Add("Rewards", &DailyChallengeRewardData::Rewards);
}

void OneTimeClaimable::Describe(Fields<OneTimeClaimable>& fields) {
    fields.Add("Rewards", &OneTimeClaimable::Rewards);
}

}  // namespace gorath
