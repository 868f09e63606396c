/*
 * Drives the player profile against the fixture's service and checks when the shown model follows
 * the service's record. record() is the service's side and model() is what the player sees. A
 * reply installs a new model whose gains and prices wait in its Rewards until AddAndClearReward
 * books them. Charges bought by the tap work the other way round: they change the model at once
 * and are sent later as one batch, which has to be undone if it is refused. Other tests cover
 * calls answered without the service, the leader board cache, cheats and the games platform.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/storage/UserFolders.h"
#include "foundation/storage/SaveGame.h"
#include "gamedata/GorathExtensions.h"
#include "platform/sdk/GamesPlatformSdk.h"
#include "platform/sdk/JavaBridge.h"
#include "platform/sdk/Platform.h"
#include "support/game/ProfileTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using Profile = LocalPlayerManager;
constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto potion = ConsumableConstants::ManaCharge;

// Lets a test set the platform to Android without a Java runtime. Objects come back null and
// static values empty, so the code under test has to cope with both.
struct NoJava : IJavaBridge {
    std::unique_ptr<IJavaObject> New(std::string_view) override { return nullptr; }
    JavaValue GetStatic(std::string_view, std::string_view) override { return {}; }
};

class LocalPlayerManagerTest : public ProfileTest {
protected:
    /// Whether the action answers before it returns, and so has sent nothing.
    template <class Method, class... Args>
    static bool AnswersAtOnce(Method action, const Args&... arguments) {
        // The flag is shared because a call that does reach the service may answer long after this
        // function has returned, when a plain local would be gone.
        const auto hasAnswered = std::make_shared<bool>(false);
        (profile().*action)(arguments..., [hasAnswered](const DownloadResult&, const auto&) {
            *hasAnswered = true;
        });
        return *hasAnswered;
    }

    static int serviceGold() { return record().Wallet[dto::Common::CurrencyType::Gold]; }
};

TEST_F(LocalPlayerManagerTest, HoldsRewardsBackAcrossRepliesAndAnnouncesThemOnce) {
    const std::shared_ptr<LocalPlayer> old = profile().Model;
    const int before = serviceGold();
    Play(Outcome::Win);
    Play(Outcome::Win);
    // Both replies have arrived and replaced the model object, but gold and level stay where they
    // were, since what the wins brought is still pending.
    EXPECT_NE(profile().Model, old);
    EXPECT_EQ(model().currency[gold], before);
    EXPECT_EQ(model().levels[ExperienceType::Normal].level, 0);

    std::vector<std::string> heard;
    profile().OnTournamentChanged.Connect([&](const auto&) { heard.push_back("tournament"); });
    profile().OnCurrencyChanged.Connect([&](const auto&) { heard.push_back("currency"); });
    profile().OnLevelChanged.Connect([&](const auto&) { heard.push_back("level"); });
    profile().OnConsumableAmountChanged.Connect(
        [&](const auto&) { heard.push_back("consumables"); });
    profile().AddAndClearReward();
    // The second call finds nothing left to book, so it must announce nothing. The list below
    // therefore holds one entry per event, in the order in which they are raised, and no entry for
    // consumables, because no amount of them changed.
    profile().AddAndClearReward();
    EXPECT_THAT(heard, ElementsAre("tournament", "currency", "level"));
    EXPECT_EQ(model().currency[gold], serviceGold());
    EXPECT_GT(model().levels[ExperienceType::Normal].level, 0);
}

TEST_F(LocalPlayerManagerTest, AReplyLeavesTheOldModelAsItWasAndSharesItsPendingItems) {
    Play(Outcome::Win);
    // Holding the pointer keeps the replaced model alive, and the list is copied from it, so that
    // a later reply writing into the old model would show up as a difference.
    const std::shared_ptr<LocalPlayer> old = profile().Model;
    const RewardItems won = old->Rewards[RewardsListType::Battle].RewardList;
    ASSERT_FALSE(won.empty());
    const int oldGold = old->currency[gold];

    Play(Outcome::Win);
    EXPECT_EQ(old->currency[gold], oldGold);
    EXPECT_EQ(old->Rewards[RewardsListType::Battle].RewardList, won);
    const RewardItems both = model().Rewards[RewardsListType::Battle].RewardList;
    ASSERT_GT(both.size(), won.size());
    // The new reply's items come first, then the very items that were pending.
    EXPECT_TRUE(std::equal(won.rbegin(), won.rend(), both.rbegin()));

    // The celebrations show the rewards they took before these were applied.
    const Rewards celebrated = model().Rewards;
    const RewardItems pending = celebrated.TotalRewards().RewardList;
    profile().AddAndClearReward();
    EXPECT_EQ(celebrated.TotalRewards().RewardList, pending);
    EXPECT_TRUE(model().Rewards.TotalRewards().RewardList.empty());
}

TEST_F(LocalPlayerManagerTest, APriceLeavesTheWalletOnlyWhenItIsCelebrated) {
    const GorathData& hero = *design().FindGorath(1)->gorathData;
    ASSERT_FALSE(model().OwnedGoraths.contains(&hero));
    const auto [currency, price] = *hero.prices.begin();
    // The wallet holds exactly 700 more than the price, so 700 below always means "after paying"
    // and price + 700 means "not yet taken off".
    record().Wallet[GorathExtensions::Convert(currency)] = price + 700;
    Call(&Profile::LoadUser);

    std::vector<int> heard;
    profile().OnCurrencyChanged.Connect(
        [&, currency = currency](const auto& wallet) { heard.push_back(wallet.at(currency)); });
    Call(&Profile::PurchaseGorath, hero, currency);
    // The event already carries the wallet after payment, while the model still shows the full
    // amount. The difference sits in the Misc rewards as an item of minus the price.
    EXPECT_THAT(heard, ElementsAre(700));
    EXPECT_EQ(model().currency[currency], price + 700);
    const RewardItems& misc = model().Rewards[RewardsListType::Misc].RewardList;
    ASSERT_EQ(misc.size(), 1u);
    EXPECT_EQ(misc[0]->Amount, -price);

    // Booking adds the negative item: price + 700 - price leaves 700. The event has told of that
    // amount before, so it must not be raised again.
    profile().AddAndClearReward();
    EXPECT_EQ(model().currency[currency], 700);
    EXPECT_THAT(heard, ElementsAre(700));
}

TEST_F(LocalPlayerManagerTest, BuysChargesByTheTapAndSendsThemInOneBatch) {
    const int price = design().ConsumablesEnumProperties.at(potion).PricesPerUnit.at(gold);
    const int potions = record().ManaCharges;
    // Enough for two charges with 5 left over. The third tap cannot be paid for and has to change
    // neither the count nor the gold.
    record().Wallet[dto::Common::CurrencyType::Gold] = 2 * price + 5;
    Call(&Profile::LoadUser);

    for (int tap = 0; tap < 3; ++tap) profile().IncrementManaChargeLocaly(gold);
    EXPECT_EQ(profile().UnpurchasedManaCharges, 2);
    EXPECT_EQ(model().currency[gold], 5);
    profile().PurchaseLocalManaCharges(gold);
    // The first call has taken the whole batch, so this one has nothing to send. Were the batch
    // sent twice, the service would hold more than two extra charges after the load below.
    profile().PurchaseLocalManaCharges(gold);
    EXPECT_EQ(model().Consumables[potion], potions + 2);

    // Loading replaces the local figures with the service's own, which shows that the batch really
    // was charged there and not just in the model.
    Call(&Profile::LoadUser);
    EXPECT_EQ(model().Consumables[potion], potions + 2);
    EXPECT_EQ(serviceGold(), 5);
}

TEST_F(LocalPlayerManagerTest, AChargeBatchTheServiceRefusesIsGivenBack) {
    const int price = design().ConsumablesEnumProperties.at(potion).PricesPerUnit.at(gold);
    record().Wallet[dto::Common::CurrencyType::Gold] = 3 * price;
    Call(&Profile::LoadUser);
    const int potions = model().Consumables[potion];
    // The passes build on each other. Each spends two of the three prices in the wallet, so a
    // refusal that failed to give the gold back would leave the next pass too little for its two
    // taps.
    for (const DownloadResult& refusal :
         {DownloadResult::TimedOut, DownloadResult::CouldNotConnectServer, DownloadResult::Failure,
          DownloadResult::UpdateTheApp, DownloadResult::ServerRunningOldVersion}) {
        profile().IncrementManaChargeLocaly(gold);
        profile().IncrementManaChargeLocaly(gold);
        // The result is forced after the taps, which are local, and before the batch is sent.
        service->SetTestDownloadResult(refusal);
        EXPECT_EQ(Call(&Profile::PurchaseLocalManaCharges, gold), refusal);
        EXPECT_EQ(model().Consumables[potion], potions);
        EXPECT_EQ(model().currency[gold], 3 * price);
        EXPECT_EQ(profile().UnpurchasedManaCharges, 0);
    }

    // A model that the service installs meanwhile holds nothing of the batch to give back.
    const auto installed = std::make_shared<LocalPlayer>(model());
    const int powers = installed->Consumables[ConsumableConstants::PowerCharge];
    profile().IncrementGorathPowerLocaly(gold);
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    bool answered = false;
    profile().PurhcaseLocalPowerCharges(gold, [&](const auto&, const auto&) { answered = true; });
    // Swapped in between sending and answer: the purchase is still under way when the model it was
    // counted on is replaced.
    profile().SetModel(installed);
    Await([&] { return answered; });
    EXPECT_EQ(model().Consumables[ConsumableConstants::PowerCharge], powers);
    EXPECT_EQ(model().currency[gold], 3 * price);
}

TEST_F(LocalPlayerManagerTest, DropsUnsentChargesWhenAMatchStarts) {
    profile().IncrementGorathPowerLocaly(gold);
    // Makes sure that the tap did spend gold locally; otherwise there would be nothing to drop and
    // the checks below would prove nothing.
    ASSERT_LT(model().currency[gold], serviceGold());
    Call(&Profile::StartGame, AncientUnit());
    EXPECT_EQ(profile().UnpurhcasedGorathPower, 0);
    EXPECT_EQ(model().currency[gold], serviceGold());
}

TEST_F(LocalPlayerManagerTest, SendsNothingWhenNothingChanges) {
    const GorathData& hero = *model().SelectedGorath->Gorath->gorathData;
    const GorathData& stranger = *design().FindGorath(1)->gorathData;
    EXPECT_TRUE(AnswersAtOnce(&Profile::SelectGorath, hero));
    EXPECT_TRUE(
        AnswersAtOnce(&Profile::SelectOutfits, Profile::SkinChoices{{&hero, hero.skins[0].get()}}));
    // The choice names a hero that the player does not own next to one that he does, and the call
    // is still answered without the service.
    EXPECT_TRUE(AnswersAtOnce(
        &Profile::SelectOutfits,
        Profile::SkinChoices{{&hero, hero.skins[1].get()}, {&stranger, stranger.skins[0].get()}}));
    EXPECT_TRUE(AnswersAtOnce(&Profile::SaveDeselectedUnitsAndSpells, *model().SelectedGorath));
    EXPECT_TRUE(AnswersAtOnce(&Profile::UpdateName, model().Name));
    EXPECT_FALSE(AnswersAtOnce(&Profile::AddSeenTip, "New"));
    // No time has passed since the call above was sent, so the tip must count as seen from the
    // moment of sending and not from the reply.
    EXPECT_TRUE(AnswersAtOnce(&Profile::AddSeenTip, "New"));
    EXPECT_EQ(Call(&Profile::ClaimOneTime, OneTimeClaim::MysteryBoxClaim), DownloadResult::Failure);
}

TEST_F(LocalPlayerManagerTest, EditsSkillsLocallyUntilTheyAreSaved) {
    record().SkillsUnlocked = 3;
    Call(&Profile::LoadUser);
    // Three unlocked skills open rows 0 to 2. Row 3 is one past the end and row -1 one before the
    // start; both must be ignored without marking the set as changed.
    profile().SelectSkillOption(3, 0);
    profile().SelectSkillOption(-1, 0);
    EXPECT_FALSE(profile().SkillSetChanged);

    profile().SelectSkillOption(2, 1);
    Call(&Profile::SaveSelectedSkills, *model().SelectedGorath,
         model().SelectedGorath->SkillSelections);
    EXPECT_FALSE(profile().SkillSetChanged);
    // Row 2 has option 1, and -1 marks the rows without a choice. The values are read from the
    // model after the save, so they have survived the reply.
    EXPECT_THAT(model().SelectedGorath->SkillSelections, ElementsAre(-1, -1, 1));
}

TEST_F(LocalPlayerManagerTest, CachesALeaderBoardUntilItIsStale) {
    EXPECT_FALSE(AnswersAtOnce(&Profile::GetGlobalLeaderBoard));
    // The first request is still unanswered here, since nothing has stepped in between. A second
    // one must not be sent while the first is fresh.
    EXPECT_TRUE(AnswersAtOnce(&Profile::GetGlobalLeaderBoard));
    // Waiting for this later call also brings in the board, and its reply replaces the model. The
    // board has to survive that and take on the new name.
    Call(&Profile::UpdateName, "Ada");
    const LeaderBoard board = model().GlobalLeaderBoard;
    ASSERT_EQ(board.Players.size(), 200u);
    EXPECT_EQ(board.you->name, "Ada");
    // The player's own entry is the same object as the one in the list at his rank, so a change to
    // one shows in the other.
    EXPECT_EQ(board.Players.at(board.you->Rank), board.you);
    EXPECT_TRUE(AnswersAtOnce(&Profile::GetGlobalLeaderBoard));

    // One second past the refresh time, so the cached board no longer counts as fresh.
    PassTime(design().TournamentRefreshTime + TimeSpan::FromSeconds(1));
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    EXPECT_EQ(Call(&Profile::GetGlobalLeaderBoard), DownloadResult::TimedOut);
    // A failed refresh empties the list of players but keeps the player's own entry.
    EXPECT_TRUE(model().GlobalLeaderBoard.Players.empty());
    EXPECT_EQ(model().GlobalLeaderBoard.you, board.you);

    service->SetTestDownloadResult(DownloadResult::Success);
    // The failure must not start a new waiting time: the next request goes to the service again.
    EXPECT_FALSE(AnswersAtOnce(&Profile::GetGlobalLeaderBoard));
    // Finishing a match also makes the board stale, however recently it was fetched.
    Play(Outcome::Win);
    EXPECT_FALSE(AnswersAtOnce(&Profile::GetGlobalLeaderBoard));
}

TEST_F(LocalPlayerManagerTest, CheatsArriveAsPendingRewardsAndStartingOverDropsThem) {
    const int before = serviceGold();
    Call(&Profile::GetCheatGold, 70);
    EXPECT_EQ(model().currency[gold], before);
    // Far more levels than the track has; the experience must stop at what the last level needs.
    Call(&Profile::AddCheatLevel, 1000);
    profile().AddAndClearReward();
    EXPECT_EQ(model().currency[gold], serviceGold());
    EXPECT_EQ(record().Experience, design().Levels.back().experienceNeeded);

    // Leaves pending rewards, a lost streak and a cached board behind, so that starting over has
    // something to clear.
    Play(Outcome::Lose);
    Call(&Profile::GetGlobalLeaderBoard);
    Call(&Profile::SetCheatTutorialStep, 0);
    EXPECT_TRUE(model().Rewards.TotalRewards().RewardList.empty());
    // All that is seen again is the first tutorial match's deck, which the tutorial records.
    EXPECT_TRUE(std::ranges::all_of(model().TipsSeen, [](const std::string& tip) {
        return tip.starts_with("Unit_") || tip.starts_with("Spell_");
    }));
    EXPECT_EQ(model().LostStreak, 0);
    EXPECT_EQ(model().currency[gold], before);
    Call(&Profile::GetGlobalLeaderBoard);
    EXPECT_FALSE(model().GlobalLeaderBoard.Players.empty());
}

TEST_F(LocalPlayerManagerTest, BooksAnIslandAtThePriceThatTheServiceCharged) {
    constexpr auto token = GameCurrencyConstants::Token;
    const GorathData& hero = *model().SelectedGorath->Gorath->gorathData;
    const GorathSkinData& skin = *hero.skins.at(1);
    // Buys and books the outfit first, so that the amount noted below already has its price taken
    // off.
    Call(&Profile::PurchaseOutfit, hero, skin, token);
    profile().AddAndClearReward();
    const int before = model().currency[token];

    // This win lowers the price while the purchase waits for its turn.
    const auto winner = std::make_shared<PlayerResult>();
    winner->gameStateType = Outcome::Win;
    // Not waited for, so the purchase that follows is sent while this call is still under way.
    profile().FinishGame({.local = winner, .remote = std::make_shared<PlayerResult>()});
    Call(&Profile::PurchaseIslandUnlock, hero, skin, token);
    // The price is pending, so the shown tokens have not moved. What is held back must match what
    // the service charged; a price worked out before the win would shift this amount by the
    // difference.
    EXPECT_EQ(model().currency[token], before);
}

TEST_F(LocalPlayerManagerTest, SignsInToTheGamesPlatformOnceAndRemembersIt) {
    struct Account : GamesPlatformSdk {
        bool isSignedIn() const override { return signedIn; }
        void SignIn(Action<bool> onAnswer) override { onAnswer(signedIn = true); }
        void SignOut() override { signedIn = false; }
        bool signedIn = false;
    };
    GamesPlatformSdk::Install(std::make_unique<Account>());
    bool isOpen = false;
    // Appending an empty name gives the path a trailing separator. The storage has to be open
    // before signing in, because the sign-in is remembered in its settings.
    SaveGame::Init((UserFolders::Data() / "").string(), [&](const auto&) { isOpen = true; });
    Await([&] { return isOpen; });

    std::vector<bool> answers;
    const auto signIn = [&] {
        profile().LogInToGooglePlayGames([&](bool success) { answers.push_back(success); });
    };
    signIn();
    Platform::Set(RuntimePlatform::Android, std::make_shared<NoJava>());
    signIn();
    signIn();
    // The first try fails because the platform is not Android yet, the second signs in, and the
    // third is turned down because that has already been done.
    EXPECT_THAT(answers, ElementsAre(false, true, false));
    EXPECT_TRUE(SaveGame::LocalSettings().hasLoggedInToGooglePlayGames);
    profile().LogOutOfGooglePlayGames();
    EXPECT_FALSE(SaveGame::LocalSettings().hasLoggedInToGooglePlayGames);

    bool isSaved = false;
    SaveGame::instance()->Load<GameSettings>(
        [&](const auto& stored) { isSaved = stored.has_value(); });
    Await([&] { return isSaved; });
    // Takes the stored settings away again, so that they are not found by a later test that uses
    // the same folder.
    std::filesystem::remove_all(UserFolders::Data());
}

TEST_F(LocalPlayerManagerTest, ReportsAchievementsOnlyOnAndroid) {
    struct SignedIn : GamesPlatformSdk {
        bool isSignedIn() const override { return true; }
        void ReportProgress(std::string_view id, float) override { unlocked.emplace_back(id); }
        std::vector<std::string> unlocked;
    };
    GamesPlatformSdk::Install(std::make_unique<SignedIn>());
    // The first win makes 499 games, off Android, and the second makes 500, on Android. Just the
    // second may report, and it reports both marks reached by then, 100 and 500.
    record().NumberOfGamesPlayed = 498;
    Play(Outcome::Win);
    Platform::Set(RuntimePlatform::Android, std::make_shared<NoJava>());
    Play(Outcome::Win);
    // Install has taken ownership of the object, so its list is reached through the installed
    // instance.
    EXPECT_THAT(static_cast<SignedIn&>(GamesPlatformSdk::instance()).unlocked,
                ElementsAre("matches_100", "matches_500"));
}

}  // namespace
}  // namespace gorath
