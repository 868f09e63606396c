/*
 * Describes granted rewards on three levels: Rewards sorts containers by source, a container
 * groups rewards given together, and a Reward is one kind with its amounts.
 */
#include "service/records/Rewards.h"

namespace gorath::dto::Common {

void Reward::Describe(Fields<Reward>& fields) {
    fields.Add("RewardType", &Reward::RewardType);
    fields.Add("RewardAmount", &Reward::RewardAmount);
    // Kept apart from RewardAmount: 100 with a bonus of 50 is 150 in all.
    fields.Add("BonusRewardAmount", &Reward::BonusRewardAmount);
    fields.Add("AncientUnitId", &Reward::AncientUnitId);
    fields.Add("MysteryBoxId", &Reward::MysteryBoxId);
}

void RewardContainer::Describe(Fields<RewardContainer>& fields) {
    fields.Add("MysteryBoxId", &RewardContainer::MysteryBoxId);
    // This member is a list of Reward, not the Rewards record described below.
    fields.Add("Rewards", &RewardContainer::Rewards);
}

void Rewards::Describe(Fields<Rewards>& fields) {
    fields.Add("LevelUp", &Rewards::LevelUp);
    fields.Add("CoreGame", &Rewards::CoreGame);
    fields.Add("DailyChallenge", &Rewards::DailyChallenge);
    fields.Add("OneTimeClaimable", &Rewards::OneTimeClaimable);
    fields.Add("Tournament", &Rewards::Tournament);
    fields.Add("VideoAd", &Rewards::VideoAd);
    fields.Add("Store", &Rewards::Store);
}

}  // namespace gorath::dto::Common
