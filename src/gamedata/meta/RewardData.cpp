/*
 * Names the stored fields of the reward records. The chance and battle point records leave out
 * foldOut, so reading one does not touch it.
 */
#include "gamedata/meta/RewardData.h"

namespace gorath {

void RewardData::Describe(Fields<RewardData>& fields) {
    fields.Add("type", &RewardData::type);
    // Optional, so that a reward without an ancient differs from one with id 0.
    fields.Add("AncientId", &RewardData::AncientId);
    fields.Add("amount", &RewardData::amount);
    fields.Add("AncientBoxId", &RewardData::AncientBoxId);
}

void AncientTreasureRewardData::Describe(Fields<AncientTreasureRewardData>& fields) {
    fields.Add("chance", &AncientTreasureRewardData::chance);
    fields.Add("rewards", &AncientTreasureRewardData::rewards);
}

void BattlePointRewardData::Describe(Fields<BattlePointRewardData>& fields) {
    fields.Add("Precentage", &BattlePointRewardData::Precentage);
    fields.Add("BattlePoints", &BattlePointRewardData::BattlePoints);
}

}  // namespace gorath
