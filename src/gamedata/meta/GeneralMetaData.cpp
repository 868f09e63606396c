/*
 * Registers the tuning constants of matches, rating, tournaments and notifications under the names
 * that the design data uses. Nothing is computed or range-checked here; the member initialisers in
 * the struct supply the starting values.
 */
#include "gamedata/meta/GeneralMetaData.h"

namespace gorath {

// The strings match the members letter for letter, odd spellings included. Changing a string means
// changing the documents that carry it, and the online service reads some of these values too.
void GeneralMetaData::Describe(Fields<GeneralMetaData>& fields) {
    fields.Add("MaxManaChargesPerGame", &GeneralMetaData::MaxManaChargesPerGame);
    fields.Add("MaxPowerChargesPerGame", &GeneralMetaData::MaxPowerChargesPerGame);
    fields.Add("InitialPowerCharges", &GeneralMetaData::InitialPowerCharges);
    fields.Add("InitialManaCharges", &GeneralMetaData::InitialManaCharges);
    // With a base of 10, 0.1 per point of damage and 0.5 per point of health left, a match with
    // 200 damage and 30 health left pays 10 + 20 + 15 = 45. Both multipliers start at 0, which
    // leaves just the base.
    fields.Add("GoldRewardBase", &GeneralMetaData::GoldRewardBase);
    fields.Add("GoldRewardDamageMultiplier", &GeneralMetaData::GoldRewardDamageMultiplier);
    fields.Add("GoldRewardHitPointsLeftMultiplier",
               &GeneralMetaData::GoldRewardHitPointsLeftMultiplier);
    fields.Add("WinningBaseExperienceReward", &GeneralMetaData::WinningBaseExperienceReward);
    fields.Add("LoosingBaseExperienceReward", &GeneralMetaData::LoosingBaseExperienceReward);
    fields.Add("ExperienceBoosterMultiplier", &GeneralMetaData::ExperienceBoosterMultiplier);
    fields.Add("BattlePointBoosterMultiplier", &GeneralMetaData::BattlePointBoosterMultiplier);
    fields.Add("RatingPointsLostPerMatch", &GeneralMetaData::RatingPointsLostPerMatch);
    fields.Add("MinimumRating", &GeneralMetaData::MinimumRating);
    fields.Add("TutorialTips", &GeneralMetaData::TutorialTips);
    fields.Add("MinimumRatingAI", &GeneralMetaData::MinimumRatingAI);
    fields.Add("MiddleRatingAI", &GeneralMetaData::MiddleRatingAI);
    fields.Add("MaximumRatingAI", &GeneralMetaData::MaximumRatingAI);
    // Counts losses in a row, and works together with the difficulty factor registered next.
    fields.Add("NumberOfmatchesUntilGuaranteedAI",
               &GeneralMetaData::NumberOfmatchesUntilGuaranteedAI);
    fields.Add("PercentageDifficultyGuaranteedAI",
               &GeneralMetaData::PercentageDifficultyGuaranteedAI);
    // Spells and units have separate limits, so using up one leaves the other untouched.
    fields.Add("DeselectSpellLimit", &GeneralMetaData::DeselectSpellLimit);
    fields.Add("DeselectUnitLimit", &GeneralMetaData::DeselectUnitLimit);
    fields.Add("StartingRatingPoint", &GeneralMetaData::StartingRatingPoint);
    fields.Add("MatchMakingRatingCalculationConstantT",
               &GeneralMetaData::MatchMakingRatingCalculationConstantT);
    fields.Add("MatchMakingRatingCalculationConstantG",
               &GeneralMetaData::MatchMakingRatingCalculationConstantG);
    fields.Add("PointsPenaltyPerDisconnection", &GeneralMetaData::PointsPenaltyPerDisconnection);
    fields.Add("RatingPointsPerWinAgainstAI", &GeneralMetaData::RatingPointsPerWinAgainstAI);
    fields.Add("RatingPointsPerLoseAgainstAI", &GeneralMetaData::RatingPointsPerLoseAgainstAI);
    fields.Add("TokensRewardPerWin", &GeneralMetaData::TokensRewardPerWin);
    // A `TimeSpan`, like the other durations here, so the unit is part of the value; it starts at
    // five minutes.
    fields.Add("CoreGameTimeout", &GeneralMetaData::CoreGameTimeout);
    fields.Add("RandomTournamentStartModfierForLastWin",
               &GeneralMetaData::RandomTournamentStartModfierForLastWin);
    fields.Add("RandomTournamentGracePeriod", &GeneralMetaData::RandomTournamentGracePeriod);
    fields.Add("TournamentParticipantScope", &GeneralMetaData::TournamentParticipantScope);
    // A cap on the streak, not on the points: with 3, a streak of 5 earns no more than a streak of
    // 3.
    fields.Add("MaximumBattlePointBonus", &GeneralMetaData::MaximumBattlePointBonus);
    fields.Add("AverageBattlePointsDecayStartOffset",
               &GeneralMetaData::AverageBattlePointsDecayStartOffset);
    fields.Add("TournamentRefreshTime", &GeneralMetaData::TournamentRefreshTime);
    // The two bounds are times of day, not durations. The starting values, 8 and 18 hours, leave a
    // window of ten hours.
    fields.Add("NotificationTimeLowerBound", &GeneralMetaData::NotificationTimeLowerBound);
    fields.Add("NotificationTimeUpperBound", &GeneralMetaData::NotificationTimeUpperBound);
    fields.Add("DailyChallengeReminderUTCTime", &GeneralMetaData::DailyChallengeReminderUTCTime);
    fields.Add("TimeUntilTournamentFinishedReminder",
               &GeneralMetaData::TimeUntilTournamentFinishedReminder);
    // One vector holds both limits, the minimum first. The starting maximum is 2147483648, one
    // more than a signed 32-bit int can hold, so it must not be cast to int unchecked.
    fields.Add("MinMaxRenameCharacters", &GeneralMetaData::MinMaxRenameCharacters);
}

}  // namespace gorath
