/*
 * Describes the server settings of the game as nested records, with ServerConfiguration at the
 * root and smaller records for costs, rewards, the tutorial, the computer opponent, heroes and
 * mystery boxes. Each Describe pairs string literals with pointers to members and reads no
 * setting, so ranges and relations between settings are not looked at here. The response and the
 * update request at the end put server and client settings side by side. Renaming a member doesn't
 * change its literal, so the two have to be considered separately.
 */
#include "service/records/ServerConfiguration.h"

namespace gorath::dto::Admin {

void Bundle::Describe(Fields<Bundle>& fields) {
    fields.Add("Cost", &Bundle::Cost);
    // CostsSettings uses the name Consumables as well; names belong to the Fields of one record
    // type, so the two don't collide.
    fields.Add("Consumables", &Bundle::Consumables);
}

void CostsSettings::Describe(Fields<CostsSettings>& fields) {
    fields.Add("Consumables", &CostsSettings::Consumables);
    fields.Add("ConsumableBundles", &CostsSettings::ConsumableBundles);
    fields.Add("Goraths", &CostsSettings::Goraths);
    fields.Add("Skins", &CostsSettings::Skins);
    fields.Add("MysteryBoxes", &CostsSettings::MysteryBoxes);
    fields.Add("Upgrades", &CostsSettings::Upgrades);
}

void DailyChallengeRewardSettings::Describe(Fields<DailyChallengeRewardSettings>& fields) {
    fields.Add("Rewards", &DailyChallengeRewardSettings::Rewards);
    // One multiplier for the whole record, next to the rewards and not inside them;
    // ClaimDailyChallengeRewardRequest reports VideoWatched.
    fields.Add("VideoWatchedMultiplier", &DailyChallengeRewardSettings::VideoWatchedMultiplier);
}

void TournamentRewardSettings::Describe(Fields<TournamentRewardSettings>& fields) {
    // The tier is carried in the record, so a reader needn't infer it from a position in a list.
    fields.Add("Tier", &TournamentRewardSettings::Tier);
    fields.Add("Gold", &TournamentRewardSettings::Gold);
    fields.Add("SkinTokens", &TournamentRewardSettings::SkinTokens);
}

void TutorialSettings::Describe(Fields<TutorialSettings>& fields) {
    fields.Add("WinsNeededToCompleteTutorial", &TutorialSettings::WinsNeededToCompleteTutorial);
    // Separate from the wins that complete the tutorial, so the two can differ, for example 3 wins
    // for the challenge and 5 for the tutorial.
    fields.Add("WinsNeededToUnlockDailyChallenge",
               &TutorialSettings::WinsNeededToUnlockDailyChallenge);
    fields.Add("RatingPointsLostPerMatch", &TutorialSettings::RatingPointsLostPerMatch);
    fields.Add("MinimumRating", &TutorialSettings::MinimumRating);
    fields.Add("TipsInTutorial", &TutorialSettings::TipsInTutorial);
}

void AIMappingPoint::Describe(Fields<AIMappingPoint>& fields) {
    fields.Add("Rating", &AIMappingPoint::Rating);
    fields.Add("AILevel", &AIMappingPoint::AILevel);
}

void ArtificialIntelligenceSettings::Describe(Fields<ArtificialIntelligenceSettings>& fields) {
    fields.Add("StartingArtificialIntelligenceLevel",
               &ArtificialIntelligenceSettings::StartingArtificialIntelligenceLevel);
    fields.Add("ArtificialIntelligenceModifier",
               &ArtificialIntelligenceSettings::ArtificialIntelligenceModifier);
    fields.Add("RatingPointsPerWinAgainstAI",
               &ArtificialIntelligenceSettings::RatingPointsPerWinAgainstAI);
    // Wins and losses have separate figures. The description doesn't fix the sign of a loss, so
    // look at the code that applies it before changing the value.
    fields.Add("RatingPointsPerLoseAgainstAI",
               &ArtificialIntelligenceSettings::RatingPointsPerLoseAgainstAI);
    // Minimum, middle and maximum are independent fields, so weigh a change to one against the
    // other two to keep them in rising order.
    fields.Add("MappingAIMinimumRating", &ArtificialIntelligenceSettings::MappingAIMinimumRating);
    fields.Add("MappingAIMiddlePointRating",
               &ArtificialIntelligenceSettings::MappingAIMiddlePointRating);
    fields.Add("MappingAIMaximumRating", &ArtificialIntelligenceSettings::MappingAIMaximumRating);
}

void VideoAdSettings::Describe(Fields<VideoAdSettings>& fields) {
    fields.Add("Rewards", &VideoAdSettings::Rewards);
}

void ParagonSettings::Describe(Fields<ParagonSettings>& fields) {
    // Paragon levels have their own experience and rewards, apart from ExperienceNeededForLevels
    // and LevelUpRewards at the root; PlayerResponse likewise keeps ParagonExperience apart from
    // Experience.
    fields.Add("ParagonExperienceNeededPerLevel",
               &ParagonSettings::ParagonExperienceNeededPerLevel);
    fields.Add("ParagonLevelUpRewards", &ParagonSettings::ParagonLevelUpRewards);
}

void AncientUnitUpgradeCost::Describe(Fields<AncientUnitUpgradeCost>& fields) {
    fields.Add("AncientTokenPrice", &AncientUnitUpgradeCost::AncientTokenPrice);
    fields.Add("AditionalGoldPrice", &AncientUnitUpgradeCost::AditionalGoldPrice);
}

void AncientUnitSettings::Describe(Fields<AncientUnitSettings>& fields) {
    fields.Add("StartingLevel", &AncientUnitSettings::StartingLevel);
    fields.Add("Upgrades", &AncientUnitSettings::Upgrades);
}

void SkinData::Describe(Fields<SkinData>& fields) {
    // Matches and tokens are two figures for the same unlock. The Skin record of a player has a
    // TokensToUnlockMastery of its own, so don't mix up the setting and the player's value.
    fields.Add("MatchesToUnlockMastery", &SkinData::MatchesToUnlockMastery);
    fields.Add("TokensToUnlockMastery", &SkinData::TokensToUnlockMastery);
}

void GorathData::Describe(Fields<GorathData>& fields) {
    // An id held apart from Skins, so removing a skin there doesn't update the default.
    fields.Add("DefaultSkinId", &GorathData::DefaultSkinId);
    fields.Add("Skins", &GorathData::Skins);
}

void MysteryBoxReward::Describe(Fields<MysteryBoxReward>& fields) {
    fields.Add("RewardType", &MysteryBoxReward::RewardType);
    fields.Add("AncientUnitId", &MysteryBoxReward::AncientUnitId);
    fields.Add("MysteryBoxId", &MysteryBoxReward::MysteryBoxId);
    // Reward has a single RewardAmount, whereas a box reward has a lower and an upper bound: the
    // setting gives a range, the granted reward one number.
    fields.Add("MinimumAmount", &MysteryBoxReward::MinimumAmount);
    fields.Add("MaximumAmount", &MysteryBoxReward::MaximumAmount);
}

void MysteryBoxBundle::Describe(Fields<MysteryBoxBundle>& fields) {
    // Weights exist on two levels, so a bundle weight of 3 and a category weight of 3 are
    // unrelated numbers.
    fields.Add("Weight", &MysteryBoxBundle::Weight);
    fields.Add("Rewards", &MysteryBoxBundle::Rewards);
}

void MysteryBoxCategory::Describe(Fields<MysteryBoxCategory>& fields) {
    fields.Add("Weight", &MysteryBoxCategory::Weight);
    fields.Add("Bundles", &MysteryBoxCategory::Bundles);
}

void MysteryBoxSettings::Describe(Fields<MysteryBoxSettings>& fields) {
    // Top of the chain: a box has categories, a category has bundles and a bundle has rewards.
    fields.Add("Categories", &MysteryBoxSettings::Categories);
}

void ServerConfiguration::Describe(Fields<ServerConfiguration>& fields) {
    fields.Add("Costs", &ServerConfiguration::Costs);
    fields.Add("CoreGameTimeout", &ServerConfiguration::CoreGameTimeout);
    fields.Add("ExperienceNeededForLevels", &ServerConfiguration::ExperienceNeededForLevels);
    fields.Add("LevelUpRewards", &ServerConfiguration::LevelUpRewards);
    fields.Add("GoldRewardBase", &ServerConfiguration::GoldRewardBase);
    // The base, this multiplier and the one for hit points left are separate settings, so tuning
    // the damage part leaves the other two alone.
    fields.Add("GoldRewardDamageMultiplier", &ServerConfiguration::GoldRewardDamageMultiplier);
    fields.Add("GoldRewardHitPointsLeftMultiplier",
               &ServerConfiguration::GoldRewardHitPointsLeftMultiplier);
    fields.Add("WinningBaseExperienceReward", &ServerConfiguration::WinningBaseExperienceReward);
    fields.Add("LoosingBaseExperienceReward", &ServerConfiguration::LoosingBaseExperienceReward);
    fields.Add("TokensRewardPerWin", &ServerConfiguration::TokensRewardPerWin);
    fields.Add("InitialManaCharges", &ServerConfiguration::InitialManaCharges);
    fields.Add("InitialPowerCharges", &ServerConfiguration::InitialPowerCharges);
    fields.Add("DailyChallengeReward", &ServerConfiguration::DailyChallengeReward);
    // Spells and units have separate limits, in line with the two lists in
    // DeselectUnitsAndSpellsRequest.
    fields.Add("DeselectSpellLimit", &ServerConfiguration::DeselectSpellLimit);
    fields.Add("DeselectUnitLimit", &ServerConfiguration::DeselectUnitLimit);
    fields.Add("AncientUnits", &ServerConfiguration::AncientUnits);
    fields.Add("RandomTournamentStartModfierForLastWin",
               &ServerConfiguration::RandomTournamentStartModfierForLastWin);
    fields.Add("RandomTournamentGracePeriod", &ServerConfiguration::RandomTournamentGracePeriod);
    fields.Add("TournamentParticipantScope", &ServerConfiguration::TournamentParticipantScope);
    fields.Add("OneTimeClaimables", &ServerConfiguration::OneTimeClaimables);
    fields.Add("TournamentRewards", &ServerConfiguration::TournamentRewards);
    fields.Add("Goraths", &ServerConfiguration::Goraths);
    fields.Add("AverageBattlePointsDecayStartOffset",
               &ServerConfiguration::AverageBattlePointsDecayStartOffset);
    // Sets the strength of a booster; GamesWithExperienceBooster in PlayerResponse is a count of
    // games, not a multiplier.
    fields.Add("ExperienceBoosterMultiplier", &ServerConfiguration::ExperienceBoosterMultiplier);
    fields.Add("BattlePointBoosterMultiplier", &ServerConfiguration::BattlePointBoosterMultiplier);
    fields.Add("RatingCalculationConstantT", &ServerConfiguration::RatingCalculationConstantT);
    fields.Add("RatingCalculationConstantG", &ServerConfiguration::RatingCalculationConstantG);
    fields.Add("Tutorial", &ServerConfiguration::Tutorial);
    fields.Add("MaximumBattlePointBonus", &ServerConfiguration::MaximumBattlePointBonus);
    fields.Add("ArtificialIntelligence", &ServerConfiguration::ArtificialIntelligence);
    // The member has the same name as a record type, and the qualified pointer picks the member.
    // The same goes for MysteryBoxSettings below.
    fields.Add("VideoAdSettings", &ServerConfiguration::VideoAdSettings);
    fields.Add("Paragon", &ServerConfiguration::Paragon);
    fields.Add("StartingRatingPoints", &ServerConfiguration::StartingRatingPoints);
    fields.Add("MinimumNameLenght", &ServerConfiguration::MinimumNameLenght);
    fields.Add("MaximumNameLenght", &ServerConfiguration::MaximumNameLenght);
    fields.Add("RatingPointPenaltyPerDisconnection",
               &ServerConfiguration::RatingPointPenaltyPerDisconnection);
    fields.Add("MysteryBoxSettings", &ServerConfiguration::MysteryBoxSettings);
}

void AllSettingsResponse::Describe(Fields<AllSettingsResponse>& fields) {
    // Named ServerSettings here but ServerConfiguration in UpdateGameSettingsRequest, so a reply
    // can't be turned into an update by copying fields name by name; ClientSettings is the same in
    // both.
    fields.Add("ServerSettings", &AllSettingsResponse::ServerSettings);
    fields.Add("ClientSettings", &AllSettingsResponse::ClientSettings);
}

void UpdateGameSettingsRequest::Describe(Fields<UpdateGameSettingsRequest>& fields) {
    fields.Add("ServerConfiguration", &UpdateGameSettingsRequest::ServerConfiguration);
    fields.Add("ClientSettings", &UpdateGameSettingsRequest::ClientSettings);
}

}  // namespace gorath::dto::Admin
