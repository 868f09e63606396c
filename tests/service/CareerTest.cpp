/*
 * Plays one player through matches, charges, daily challenges, upgrades, a hero, the shop, an
 * ancient unit and a tournament, and compares the client's model with the service's record along
 * the way. Do() makes a call that must succeed and ends in Celebrate(), which collects the pending
 * rewards and does the comparison; Buy() adds the payment checks, and WinUntil() earns what is
 * still lacking by winning matches. The steps share one player, so what one wins or spends carries
 * over to the next, and their order matters.
 */
#include <algorithm>

#include "support/game/ProfileTest.h"

namespace gorath {
namespace {

using Profile = LocalPlayerManager;
using Challenge = DailyChallenge::DailyChallengeRewardState;
constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto token = GameCurrencyConstants::Token;

/// A player's whole life, without a cheat. After each step the client must agree with the service.
class CareerTest : public ProfileTest {
protected:
    template <class... Args>
    void Do(const Args&... call) {
        // ASSERT_ macros return from the helper they stand in, which is why the helpers are void;
        // the caller goes on with its next line.
        ASSERT_EQ(Call(call...), DownloadResult::Success);
        Celebrate();
    }

    /// Pays with what the player has, and shows the old balance until the celebration.
    template <class... Args>
    void Buy(GameCurrencyConstants currency, int price, const Args&... call) {
        WinUntil([&] { return model().currency[currency] >= price; });
        const int before = model().currency[currency];
        ASSERT_EQ(Call(call...), DownloadResult::Success);
        EXPECT_EQ(model().currency[currency], before);
        // A purchase can pay out the same currency. With 120 held, a price of 100 and 30 inside
        // the pack, the model shows 120 until Celebrate() and 120 - 100 + 30 = 50 after it. The
        // winnings are read first, while they still wait among the rewards.
        const int winnings = model().Rewards[RewardsListType::Store].CurrencyRewardItems[currency];
        Celebrate();
        EXPECT_EQ(model().currency[currency], before - price + winnings);
    }

    void Match(Outcome outcome) {
        Play(outcome);
        Celebrate();
    }

    void WinUntil(const std::function<bool()>& isThere) {
        // The condition is tested before each match, so nothing is played if it already holds. At
        // most 300 matches are won; after that the assertion ends the loop with the condition
        // still unmet.
        for (int matches = 0; !isThere(); ++matches) {
            ASSERT_LT(matches, 300);
            Match(Outcome::Win);
        }
    }

    void Celebrate() {
        // The rewards have to be taken first: until then the model still shows old balances, and
        // the comparison with the converted record would fail.
        profile().AddAndClearReward();
        const auto truth = design().Convert(&record());
        ASSERT_EQ(model().currency, truth->currency);
        ASSERT_EQ(model().Consumables, truth->Consumables);
        ASSERT_EQ(model().MaximumUpgradeValues, truth->MaximumUpgradeValues);
        ASSERT_EQ(model().SkillUnlockedSoFar, record().SkillsUnlocked);
        ASSERT_EQ(model().BattlePoints, record().BattlePoints);
        ASSERT_EQ(model().MatchmakingRating, record().Rating);
        // On the player's levels `experienceNeeded` has to equal the experience on the record,
        // whereas on design().Paragons the test reads it as the amount to pass.
        ASSERT_EQ(model().levels[ExperienceType::Normal].experienceNeeded, record().Experience);
        ASSERT_EQ(model().levels[ExperienceType::Paragon].experienceNeeded,
                  record().ParagonExperience);
        for (const auto& [unit, held] : truth->AncientUnitSelections) {
            ASSERT_EQ(model().AncientUnitSelections.at(unit).AncientTokens, held.AncientTokens);
            ASSERT_EQ(model().AncientUnitSelections.at(unit).UpgradeLevel, held.UpgradeLevel);
        }
    }

    void PlayFirstMatches() {
        Match(Outcome::Win);
        Match(Outcome::Win);
        EXPECT_EQ(model().CurrentWinStreak, 2);
        Match(Outcome::Lose);
        // A surrender counts as a loss: together with the match before, it makes a lost streak of
        // 2.
        Match(Outcome::Surrender);
        EXPECT_EQ(model().CurrentWinStreak, 0);
        EXPECT_EQ(model().LostStreak, 2);
        Match(Outcome::Win);
        EXPECT_EQ(model().LostStreak, 0);
        Do(&Profile::DoubleUpGameOverRewards, Guid());
    }

    /// The charges are taken as they are used, and not again when the match reports them.
    void MatchWithCharges() {
        // Copied before the match. Two mana charges and one power charge are used and then
        // reported again by Finish(), so the counts have to fall by 2 and 1, not by 4 and 2.
        const auto held = model().Consumables;
        ASSERT_EQ(Call(&Profile::StartGame, AncientUnit()), DownloadResult::Success);
        Do(&Profile::UseConsumable, ConsumableConstants::ManaCharge);
        Do(&Profile::UseConsumable, ConsumableConstants::PowerCharge);
        Do(&Profile::UseConsumable, ConsumableConstants::ManaCharge);
        ASSERT_EQ(Finish(Outcome::Win, 2, 1), DownloadResult::Success);
        Celebrate();
        EXPECT_EQ(model().Consumables[ConsumableConstants::ManaCharge],
                  held.at(ConsumableConstants::ManaCharge) - 2);
        EXPECT_EQ(model().Consumables[ConsumableConstants::PowerCharge],
                  held.at(ConsumableConstants::PowerCharge) - 1);
    }

    void ClaimChallenges() {
        for (const bool withVideo : {false, true}) {
            PassTime(TimeSpan::FromMinutes(11));
            Match(Outcome::Win);
            ASSERT_EQ(model().DailyChallenge.state, Challenge::Available);
            const int before = model().currency[gold];
            Do(&Profile::ClaimDailyChallengeReward, withVideo);
            EXPECT_EQ(model().DailyChallenge.state, Challenge::Claimed);
            EXPECT_GT(model().currency[gold], before);
        }
        EXPECT_EQ(record().DailyChallengeTier, 2);
    }

    void Shop() {
        for (const auto& pack : design().ConsumableBundles) {
            const auto [currency, price] = *pack->Cost.begin();
            Buy(currency, price, &Profile::PurchaseBundle, *pack, currency);
        }
        for (const auto& box : design().AncientBundles) {
            Buy(token, box->Cost.at(token), &Profile::PurchaseAncientTreasure, *box, token);
        }
        for (const auto& video : design().VideoBundles) Do(&Profile::WatchVideoBundle, *video);
        Do(&Profile::WatchVideoBundle, *design().FrontScreenVideoBundle);
        Do(&Profile::ClaimOneTime, OneTimeClaim::LikeMorvendelPage);
        // Do() earns nothing beforehand, so the gold for this must be left over from the steps
        // before.
        Do(&Profile::PurchasePowerCharges, 2, gold);
    }

    void BuyUpgrades() {
        for (const auto& [kind, upgrade] : design().UpgradablesEnumProperties) {
            WinUntil([&] { return model().MaximumUpgradeValues[kind] > 0; });
            Buy(gold, upgrade.prices.at(0).at(gold), &Profile::PurchaseUpgrades, kind, gold);
            EXPECT_EQ(model().CurrentUpgradeValues[kind], 1);
        }
    }

    void DressAHero() {
        const GorathData& hero = *design().FindGorath(1)->gorathData;
        Buy(gold, hero.prices.at(gold), &Profile::PurchaseGorath, hero, gold);
        EXPECT_EQ(model().SelectedGorath, model().OwnedGoraths.at(&hero));

        const GorathSkinData& skin = *hero.skins.at(1);
        // Earns the tokens for the skin and the full island price up front. A match in the skin
        // lowers the island price, so a match won inside the second Buy() could make `price` out
        // of date. With prices of 30 and 50, 80 are there; 30 go for the skin, and the 50 left
        // cover any lower price at once.
        const int both = skin.prices.at(token) + skin.islandMastery.UnlockTotalPrice.at(token);
        WinUntil([&] { return model().currency[token] >= both; });
        Buy(token, skin.prices.at(token), &Profile::PurchaseOutfit, hero, skin, token);
        Match(Outcome::Win);
        const int price = model().SelectedGorath->SelectedSkinInfo->UnlockPrice.at(token);
        EXPECT_LT(price, skin.islandMastery.UnlockTotalPrice.at(token));
        Buy(token, price, &Profile::PurchaseIslandUnlock, hero, skin, token);
        EXPECT_TRUE(model().SelectedGorath->SelectedSkinInfo->IslandMasteryUnlocked);
    }

    void UnlockAnAncient() {
        const auto locked = std::ranges::find(
            design().AncientsUnits, 0, [](const auto& unit) { return unit->metaData.startLevel; });
        // Looks the unit up anew and returns a copy, so each call gives the current tokens and
        // level.
        const auto selection = [&] { return model().AncientUnitSelections.at(locked->get()); };
        const auto& step = (*locked)->metaData.upgrades.front();
        const MysteryBoxShopBundle& box = *design().AncientBundles.front();
        for (int boxes = 0; selection().AncientTokens < step.AncientTokens; ++boxes) {
            ASSERT_LT(boxes, 60);
            Buy(gold, box.Cost.at(gold), &Profile::PurchaseAncientTreasure, box, gold);
        }
        Buy(gold, step.Cost.at(gold), &Profile::PurchaseAncientUpgrade, selection());
        EXPECT_EQ(selection().UpgradeLevel, 1);
    }

    void WinTheTournament() {
        // The player has to lead the table, as the prizes are compared with those of the top rank.
        ASSERT_EQ(model().Tournament.Players.front(), model().Tournament.you);
        PassTime(TimeSpan::FromHours(11));
        // Call() and not Do(): the prizes have to be read while they still wait, before
        // Celebrate() collects them.
        ASSERT_EQ(Call(&Profile::UpdateTournament), DownloadResult::Success);
        const RewardItems prizes = model().Rewards[RewardsListType::TournamentRewards].RewardList;
        ASSERT_EQ(prizes.size(), design().TournamentRanks.front().rewards.size() + 1);
        EXPECT_EQ(prizes.front()->GetAmountAsString(), "1");
        Celebrate();
        EXPECT_EQ(model().BattlePoints, 0);
        EXPECT_GT(model().Tournament.EndDate, DateTime::Now());
    }
};

TEST_F(CareerTest, KeepsTheClientInStepWithTheService) {
    PlayFirstMatches();
    MatchWithCharges();
    ClaimChallenges();
    BuyUpgrades();
    DressAHero();
    Shop();
    UnlockAnAncient();
    WinUntil([] { return record().ParagonExperience > design().Paragons->experienceNeeded; });
    EXPECT_EQ(design().GetCurrentLevel(model().levels).level, LevelUpData::paragonLevel);
    WinTheTournament();
}

}  // namespace
}  // namespace gorath
