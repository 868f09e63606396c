#pragma once

#include "base/math/Vector2.h"
#include "base/reflect/Fields.h"
#include "base/time/TimeSpan.h"

#include <string>
#include <vector>

namespace gorath {

/// The constants of the economy and of progression. Some only the online service reads.
struct GeneralMetaData {
    static void Describe(Fields<GeneralMetaData>& fields);

    int MaxManaChargesPerGame = 3;
    int MaxPowerChargesPerGame = 3;
    int InitialPowerCharges = 0;
    int InitialManaCharges = 0;

    /// A match pays the base, plus so much per point of damage dealt and of health left.
    float GoldRewardBase = 10;
    float GoldRewardDamageMultiplier = 0;
    float GoldRewardHitPointsLeftMultiplier = 0;
    int WinningBaseExperienceReward = 0;
    int LoosingBaseExperienceReward = 0;
    float ExperienceBoosterMultiplier = 3.5f;
    float BattlePointBoosterMultiplier = 1.1f;

    int RatingPointsLostPerMatch = 0;
    int MinimumRating = 0;
    std::vector<std::string> TutorialTips;
    Vector2 MinimumRatingAI;
    Vector2 MiddleRatingAI;
    Vector2 MaximumRatingAI;
    /// After this many losses in a row the next opponent is a computer, eased by the factor.
    int NumberOfmatchesUntilGuaranteedAI = 0;
    float PercentageDifficultyGuaranteedAI = 1;

    /// How many orbs a player may take out of a hero's deck.
    int DeselectSpellLimit = 3;
    int DeselectUnitLimit = 3;

    int StartingRatingPoint = 0;
    int MatchMakingRatingCalculationConstantT = 1;
    int MatchMakingRatingCalculationConstantG = 1;
    int PointsPenaltyPerDisconnection = 0;
    int RatingPointsPerWinAgainstAI = 0;
    int RatingPointsPerLoseAgainstAI = 0;
    int TokensRewardPerWin = 0;

    /// A match that was started and never finished blocks the next for this long.
    TimeSpan CoreGameTimeout = TimeSpan::FromMinutes(5);
    TimeSpan RandomTournamentStartModfierForLastWin = TimeSpan::FromHours(1);
    TimeSpan RandomTournamentGracePeriod = TimeSpan::FromHours(1);
    float TournamentParticipantScope = 0.025f;
    /// The longest win streak that earns more battle points.
    int MaximumBattlePointBonus = 3;
    TimeSpan AverageBattlePointsDecayStartOffset = TimeSpan::FromMinutes(5);
    TimeSpan TournamentRefreshTime = TimeSpan::FromMinutes(5);

    /// The times of day between which a notification may appear.
    TimeSpan NotificationTimeLowerBound = TimeSpan::FromHours(8);
    TimeSpan NotificationTimeUpperBound = TimeSpan::FromHours(18);
    TimeSpan DailyChallengeReminderUTCTime = TimeSpan::FromHours(15);
    TimeSpan TimeUntilTournamentFinishedReminder = TimeSpan::FromHours(24);

    Vector2 MinMaxRenameCharacters{0, 2147483648.0f};
};

}  // namespace gorath
