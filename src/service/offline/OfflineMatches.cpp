// What a match costs and what it pays.
#include <algorithm>

#include "base/math/Math.h"
#include "platform/country/CountryData.h"
#include "service/offline/OfflineRules.h"

namespace gorath {
namespace {

using dto::Common::RewardType;
using dto::CoreGame::GameStateType;

constexpr int opponentRatingSpread = 10;

// Stops at zero, so callers need not check whether there is anything to take.
void TakeOne(int& stock) {
    stock = std::max(stock - 1, 0);
}

// Gives just the extra part, as the reward carries the base amount separately: 50 with a
// multiplier of 1.5 gives 25.
int Bonus(int amount, float multiplier, int boostedMatchesLeft) {
    return boostedMatchesLeft > 0 ? Math::ToInt(static_cast<float>(amount) * (multiplier - 1)) : 0;
}

// With 20 health left, 30 damage dealt, multipliers of 0.5 and 1 and a base of 5, the pay is 10 +
// 30 + 5 = 45.
int GoldFor(const dto::CoreGame::CoreGamePlayerReport& local,
            const dto::CoreGame::CoreGamePlayerReport& remote, const GeneralMetaData& rates) {
    const auto healthLeft = static_cast<float>(local.RemainingHealthPoints);
    const auto damageDealt =
        static_cast<float>(remote.StartingHealthPoints - remote.RemainingHealthPoints);
    return Math::RoundToInt(healthLeft * rates.GoldRewardHitPointsLeftMultiplier +
                            damageDealt * rates.GoldRewardDamageMultiplier + rates.GoldRewardBase);
}

}  // namespace

AI OfflineRules::DrawOpponent() {
    return {.Name = DrawName(),
            .Country = Draw(CountryData::getListOfCountries()).countryCode,
            .MatchmakingRating =
                player.Rating + random.Range(-opponentRatingSpread, opponentRatingSpread)};
}

bool OfflineRules::isMatchUnderWay() const {
    // After FinishMatch the time is an empty optional, which compares less than any time, so the
    // answer is false.
    return player.BlockedFromStartingNewGameUntil >= Now();
}

// Clearing the charges matters when the previous match never reached FinishMatch: its count would
// otherwise reduce what this match is charged for.
void OfflineRules::StartMatch(int ancientUnitId) {
    GenerateDailyChallenge();
    player.AncientUnitSelected = ancientUnitId;
    player.BlockedFromStartingNewGameUntil = Now() + general().CoreGameTimeout;
    chargesTaken.clear();
}

void OfflineRules::UseConsumable(ConsumableConstants consumable) {
    if (consumable != ConsumableConstants::ManaCharge &&
        consumable != ConsumableConstants::PowerCharge)
        return;
    TakeOne(Stock(consumable));
    ++chargesTaken[consumable];
}

void OfflineRules::FinishMatch(const dto::CoreGame::CoreGamePlayerReport& local,
                               const dto::CoreGame::CoreGamePlayerReport& remote) {
    player.AncientUnitSelected = -1;
    player.BlockedFromStartingNewGameUntil.reset();
    // Comes before the win is recorded, so that a win after the old challenge has ended counts
    // towards the new one instead of being wiped by the refresh.
    GenerateDailyChallenge();
    ++player.NumberOfGamesPlayed;

    player.WonLastGame = local.GameState == GameStateType::Win;
    if (player.WonLastGame) {
        // Must precede MatchPay, which reads both the streak and the tutorial state that this call
        // may change.
        RecordWin();
    } else {
        winstreak = 0;
    }
    // The results screen and the rating offer read the streak from the player; without it they
    // would always show none.
    player.CurrentWinStreak = winstreak;

    // The difficulty follows the difference in health: at 0.9, a margin of 30 and a modifier of
    // 0.01 would give 1.2, which is held at 1. A surrender leaves it alone.
    if (local.GameState != GameStateType::Surrender) {
        const auto margin =
            static_cast<float>(local.RemainingHealthPoints - remote.RemainingHealthPoints);
        float& difficulty = player.ArtificialIntelligenceLevel;
        difficulty = Math::Clamp01(
            difficulty + margin * staticGameData->settings.ArtificialIntelligenceModifier);
    }

    AddRewardsCore(MatchPay(local.GameState, GoldFor(local, remote, general())));

    // Boosters are used up after the pay is worked out, so the last boosted match still earns its
    // bonus.
    TakeOne(player.GamesWithBattlePointBooster);
    TakeOne(player.GamesWithExperienceBooster);
    // Takes what the report has beyond the charges already taken during the match: 5 used with 3
    // taken leaves 2. The lower bound of 0 keeps a smaller report from giving charges back.
    player.ManaCharges -=
        std::max(local.ManaChargesUsed - chargesTaken[ConsumableConstants::ManaCharge], 0);
    player.PowerCharges -=
        std::max(local.PowerChargesUsed - chargesTaken[ConsumableConstants::PowerCharge], 0);
    chargesTaken.clear();
}

void OfflineRules::RecordWin() {
    // The win that ends the tutorial already counts in full.
    if (isInTutorial()) ++player.TutorialStep;
    if (!isInTutorial()) ++winstreak;
    // A reward already claimed stays claimed, so further wins cannot reopen it before the next
    // challenge begins.
    if (player.DailyChallengeReward == dto::Common::DailyChallengeRewardStateType::Unavailable) {
        player.DailyChallengeReward = dto::Common::DailyChallengeRewardStateType::Available;
    }
    AdvanceIslandMastery();
}

void OfflineRules::AdvanceIslandMastery() {
    dto::Common::Gorath& hero = player.Goraths.at(player.GorathSelected);
    const GorathSkinData* design = FindSkin(player.GorathSelected, hero.SelectedSkin);
    const int needed = design ? design->islandMastery.MatchesToUnlockMastery : 0;
    // Covers both a skin without design data and one without mastery matches; past this point
    // design is not null and the division is by a positive number.
    if (needed <= 0) return;

    dto::Common::Skin& skin = hero.Skins.at(hero.SelectedSkin);
    // Held at the matches needed, so that the island's price stops at nothing.
    skin.Progress = std::min(skin.Progress + 1, needed);
    // With 8 matches needed and 6 played, a quarter is left; of a full price of 50 that is 12.5,
    // rounded up to 13.
    const float shareLeft = static_cast<float>(needed - skin.Progress) / static_cast<float>(needed);
    const int fullPrice = design->islandMastery.UnlockTotalPrice.at(Currency::Token);
    skin.TokensToUnlockMastery = Math::CeilToInt(shareLeft * static_cast<float>(fullPrice));
}

// Gold is paid for every outcome, even in the tutorial. Outside it, a surrender earns no
// experience but costs no rating either, while any other outcome short of a win gives the lower
// experience and takes rating points.
std::vector<dto::Common::Reward> OfflineRules::MatchPay(GameStateType outcome, int gold) const {
    const GeneralMetaData& rates = general();
    int experience = 0;
    int rating = 0;
    int tokens = 0;
    if (!isInTutorial() && outcome == GameStateType::Win) {
        experience = rates.WinningBaseExperienceReward;
        rating = rates.RatingPointsPerWinAgainstAI;
        tokens = rates.TokensRewardPerWin;
    } else if (!isInTutorial() && outcome != GameStateType::Surrender) {
        experience = rates.LoosingBaseExperienceReward;
        rating = -rates.RatingPointsPerLoseAgainstAI;
    }
    // A streak of 7 with a maximum of 5 gives 5 points; a lost match has already set the streak to
    // 0 and gives none.
    const int points = std::max(std::min(winstreak, rates.MaximumBattlePointBonus), 0);

    return {
        {RewardType::Experience, experience,
         Bonus(experience, rates.ExperienceBoosterMultiplier, player.GamesWithExperienceBooster)},
        {RewardType::BattlePoint, points,
         Bonus(points, rates.BattlePointBoosterMultiplier, player.GamesWithBattlePointBooster)},
        {RewardType::Gold, gold},
        {RewardType::Token, tokens},
        {RewardType::RatingPoints, rating}};
}

void OfflineRules::DoubleUp() {
    AddRewardsCore({{RewardType::Token, 1}});
}

}  // namespace gorath
