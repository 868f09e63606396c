/*
 * Exercises the offline service that stands in for the real one, partly through the profile and
 * partly by calling it directly. Calls wait in a queue and are answered one after another about
 * half a second apart; a call's rules change record(), and its answer carries a result and a
 * player model. The tests look at both sides: what the record holds and what the caller is told.
 * Much of the care goes into doing things exactly once, such as gifts, rewards, consumables, store
 * purchases and calls repeated after a lost answer.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "engine/scene/Time.h"
#include "platform/purchases/Purchase.h"
#include "service/RequestIds.h"
#include "service/model/TipsTypes.h"
#include "service/rewards/RewardItemKinds.h"
#include "support/ExpectedErrors.h"
#include "support/game/ProfileTest.h"

namespace gorath {
namespace {

using Profile = LocalPlayerManager;
using DummyServerAdapterTest = ProfileTest;
constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto token = GameCurrencyConstants::Token;

TEST_F(DummyServerAdapterTest, StartsPastTheTutorialAndGivesTheFirstGiftsOnce) {
    EXPECT_TRUE(model().TutorialCompleted);
    EXPECT_EQ(model().SelectedGorath->Gorath->gorathData->ID, 2);
    EXPECT_EQ(model().Tournament.Players.size(), 15u);
    EXPECT_TRUE(model().Rewards.TotalRewards().RewardList.empty());
    EXPECT_GT(record().ManaCharges, 0);
    EXPECT_GT(model().currency[gold], 0);
    EXPECT_EQ(record().TipsSeen.size(), 14u);
    // The tips are a plain list and not a set: this one is recorded twice, and the 14 above counts
    // both.
    EXPECT_EQ(std::ranges::count(record().TipsSeen, TipsTypes::ANCIENT_UNITS_UNLOCKED), 2);

    // The whole record is compared as JSON, so a second load that granted anything again would
    // show, whichever field it touched.
    const Json before = ToJson(record());
    Call(&Profile::LoadUser);
    EXPECT_EQ(ToJson(record()), before);
}

TEST_F(DummyServerAdapterTest, AnswersInTurnAndGoesOnAfterARuleOrACallerThrows) {
    ExpectError("refused a call");
    ExpectError("a caller's bug");
    const auto wallet = record().Wallet;
    std::vector<std::string> answers;
    double last = Time::time();
    const auto note = [&](const DownloadResult& result, const auto&) {
        // exchange hands back the time of the previous noted answer and stores the present one.
        // The limit is a little under half a second to leave room for rounding in the summed frame
        // times.
        EXPECT_GT(Time::time() - std::exchange(last, Time::time()), 0.499);
        answers.push_back(result.ToString());
    };
    // This rule fails half-way, at a price that the hero does not have.
    service->PurchaseGorath(1, GameCurrencyConstants{7}, note);
    // This caller throws instead of noting its answer, which is why just two answers are waited
    // for although three calls are sent.
    service->AddSeenTip(
        "Tip", [](const auto&, const auto&) { throw std::runtime_error("a caller's bug"); });
    service->StartMatch(-1, note);
    Await([&] { return answers.size() == 2; });
    // Gives any surplus answer time to arrive before the list is checked.
    StepSeconds(2);

    EXPECT_THAT(answers, testing::ElementsAre("Failure", "Success"));
    // The first rule broke off part of the way through. One hero and an unchanged wallet show that
    // the changes it had made were taken back.
    EXPECT_EQ(record().Goraths.size(), 1u);
    EXPECT_EQ(record().Wallet, wallet);
}

TEST_F(DummyServerAdapterTest, AForcedResultRunsNoRule) {
    const Json before = ToJson(record());
    const std::shared_ptr<LocalPlayer> shown = profile().Model;
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    EXPECT_EQ(Call(&Profile::PurchaseManaCharges, 1, gold), DownloadResult::TimedOut);
    EXPECT_EQ(Call(&Profile::SetCheatTutorialStep, 3), DownloadResult::TimedOut);
    EXPECT_EQ(ToJson(record()), before);
    // Compares the pointer: a failed answer must not install a new model, not even an equal one.
    EXPECT_EQ(profile().Model, shown);

    // Failures that end while a call waits do not turn it into a success.
    std::optional<DownloadResult> answer;
    service->AddCheatGold(100, [&](const DownloadResult& result, const auto&) { answer = result; });
    // A short step leaves the call under way but unanswered, so the change below falls in the
    // middle of it.
    Step(1, 0.1);
    service->SetTestDownloadResult(DownloadResult::Success);
    Await([&] { return answer.has_value(); });
    EXPECT_EQ(*answer, DownloadResult::TimedOut);
    EXPECT_EQ(ToJson(record()), before);

    // Nor do failures that begin while a call waits turn one whose rules have run into a failure.
    answer.reset();
    const int goldBefore = record().Wallet[dto::Common::CurrencyType::Gold];
    service->AddCheatGold(100, [&](const DownloadResult& result, const auto&) { answer = result; });
    Step(1, 0.1);
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    Await([&] { return answer.has_value(); });
    // The 100 gold has already been granted, so reporting a timeout here would make the caller
    // believe that nothing had happened.
    EXPECT_EQ(*answer, DownloadResult::Success);
    EXPECT_EQ(record().Wallet[dto::Common::CurrencyType::Gold], goldBefore + 100);
}

TEST_F(DummyServerAdapterTest, AStartedMatchBlocksTheNextUntilItTimesOut) {
    EXPECT_EQ(Call(&Profile::StartGame, AncientUnit()), DownloadResult::Success);
    // The first match was never finished, so it is still open and the next start is refused. An
    // hour later it no longer counts.
    EXPECT_EQ(Call(&Profile::StartGame, AncientUnit()).ErrorCode, 6008);
    PassTime(TimeSpan::FromHours(1));
    EXPECT_EQ(Call(&Profile::StartGame, AncientUnit()), DownloadResult::Success);
}

TEST_F(DummyServerAdapterTest, TakesEachPotionOnce) {
    const int before = record().ManaCharges;
    Call(&Profile::StartGame, AncientUnit());
    Call(&Profile::UseConsumable, ConsumableConstants::ManaCharge);
    Call(&Profile::UseConsumable, ConsumableConstants::ManaCharge);
    // Three potions are reported for the match and two were taken while it ran, so just one more
    // may leave the stock here.
    Finish(Outcome::Win, 3);
    EXPECT_EQ(record().ManaCharges, before - 3);
    // The count of potions already taken ends with its match. This finish had none taken before
    // it, so its one potion comes off in full: 3 + 1 = 4.
    Finish(Outcome::Win, 1);
    EXPECT_EQ(record().ManaCharges, before - 4);
}

TEST_F(DummyServerAdapterTest, TakesEachHeroPowerOnce) {
    const int before = record().PowerCharges;
    Call(&Profile::StartGame, AncientUnit());
    Call(&Profile::UseConsumable, ConsumableConstants::PowerCharge);
    // The match reports one hero power, the same one that was taken when it was used, so finishing
    // must not take a second.
    service->FinishMatch(
        {}, {.GameState = dto::CoreGame::GameStateType::Win, .PowerChargesUsed = 1}, {}, {});
    // The finish above is sent without a callback to wait for. Loading queues behind it, so its
    // answer means that the finish has been handled.
    Call(&Profile::LoadUser);
    EXPECT_EQ(record().PowerCharges, before - 1);
}

TEST_F(DummyServerAdapterTest, NeverSendsARewardTwice) {
    const auto pending = [] { return model().Rewards.TotalRewards().RewardList.size(); };
    Play(Outcome::Win);
    profile().AddAndClearReward();
    // An unrelated call whose reply brings a new model. If the service still held the win's
    // rewards, they would be pending again here and be booked a second time.
    Call(&Profile::UseConsumable, ConsumableConstants::PowerCharge);
    EXPECT_EQ(pending(), 0u);

    Play(Outcome::Win);
    profile().AddAndClearReward();
    // The same check with another kind of call, since a reward could be sent along with any reply.
    Call(&Profile::UpdateFacebookFriends, std::vector<std::string>{"friend"});
    EXPECT_EQ(pending(), 0u);
}

TEST_F(DummyServerAdapterTest, CreditsAStorePurchaseOncePerTransaction) {
    const auto credit = [this](const char* product, const char* transaction) {
        std::optional<DownloadResult> answer;
        std::shared_ptr<LocalPlayer> player;
        service->CreditStorePurchase({.ProductId = product, .transactionIdentifier = transaction},
                                     [&](const DownloadResult& result, const auto& credited) {
                                         answer = result;
                                         player = credited;
                                     });
        Await([&] { return answer.has_value(); });
        // Gold is -1 when the answer brings no player, so a refusal cannot be mistaken for a
        // credit of nothing.
        return std::pair(answer->ErrorCode, player ? player->currency.at(gold) : -1);
    };
    const int before = record().Wallet[dto::Common::CurrencyType::Gold];
    const int tokens = record().Wallet[dto::Common::CurrencyType::Token];
    const int refused = IServerAdapter::STORE_PURCHASE_REFUSED;
    EXPECT_EQ(credit("DummyProduct4", "a"), std::pair(0, before + 100000));
    EXPECT_EQ(record().Wallet[dto::Common::CurrencyType::Token], tokens + 111);
    EXPECT_TRUE(record().MadeAnyInAppPurchase);
    // The product differs but the transaction does not, and that alone is enough to refuse it.
    EXPECT_EQ(credit("DummyProduct", "a"), std::pair(refused, -1));
    // An unknown product and an empty transaction are refused as well.
    EXPECT_EQ(credit("Elsewhere", "b"), std::pair(refused, -1));
    EXPECT_EQ(credit("DummyProduct", ""), std::pair(refused, -1));
    // Transaction "b" was refused above for its product, and a refusal does not use it up. This
    // product is worth 1000 gold, so the total gain is 100000 + 1000 = 101000.
    EXPECT_EQ(credit("DummyProduct", "b"), std::pair(0, before + 101000));
    EXPECT_EQ(record().Wallet[dto::Common::CurrencyType::Gold], before + 101000);
}

TEST_F(DummyServerAdapterTest, ALeaderBoardLeavesOutItsLastPlace) {
    Call(&Profile::GetGlobalLeaderBoard);
    Call(&Profile::GetLocalLeaderBoard);
    // Both boards are read from the same model, so fetching the second must leave the first in
    // place.
    EXPECT_EQ(model().GlobalLeaderBoard.Players.size(), 200u);
    const auto& local = model().LocalLeaderBoard.Players;
    ASSERT_EQ(local.size(), 200u);
    EXPECT_TRUE(
        std::ranges::all_of(local, [](const auto& entry) { return entry->Country == "ru"; }));
}

TEST_F(DummyServerAdapterTest, ReplaysTheTutorialUpToAStep) {
    // Starting over gives the first start's gifts again, and nothing to celebrate.
    Call(&Profile::SetCheatTutorialStep, 0);
    EXPECT_EQ(record().TutorialStep, 0);
    EXPECT_EQ(record().NumberOfGamesPlayed, 0);
    EXPECT_TRUE(record().TipsSeen.empty());
    EXPECT_EQ(record().ManaCharges,
              DummyServerAdapter::rules()
                  .staticGameData->metaGameSettings.generalData.InitialManaCharges);
    EXPECT_GT(model().currency[gold], 0);
    EXPECT_TRUE(model().Rewards.TotalRewards().RewardList.empty());

    // Replays two matches: they count as played, but bring no experience and do not yet open a
    // tournament.
    Call(&Profile::SetCheatTutorialStep, 2);
    EXPECT_EQ(record().TutorialStep, 2);
    EXPECT_EQ(record().NumberOfGamesPlayed, 2);
    EXPECT_EQ(record().Experience, 0);
    EXPECT_FALSE(record().Tournament);

    // Far beyond the last step, so the replay stops at the end of the tutorial instead of failing.
    Call(&Profile::SetCheatTutorialStep, 99);
    EXPECT_TRUE(model().TutorialCompleted);
    EXPECT_EQ(record().CurrentWinStreak, 1);
    EXPECT_GT(record().Experience, 0);
    // Replaying from the start again must not record this tip a second time.
    EXPECT_EQ(std::ranges::count(record().TipsSeen, TipsTypes::MANA_CHARGES_UNLOCKED), 1);

    // The first challenge after the tutorial lasts like any other.
    Play(Outcome::Win);
    PassTime(TimeSpan::FromMinutes(9));
    Call(&Profile::LoadUser);
    EXPECT_EQ(record().DailyChallengeReward, dto::Common::DailyChallengeRewardStateType::Available);
    EXPECT_EQ(record().DailyChallengeEnd, DateTime::Now().AddMinutes(1));
}

TEST_F(DummyServerAdapterTest, EachLevelWithASkillOpensOneRowOfTheSkillBook) {
    // The track numbers its skill unlocks for the menus; the service must not credit the number.
    const std::vector<LevelUpData>& track = design().Levels;
    // Collects the levels that reward a skill from the design data, so the test keeps working when
    // the track is changed.
    std::vector<int> skillLevels;
    for (const LevelUpData& level : track) {
        if (std::ranges::any_of(level.rewards, [](const auto& reward) {
                return dynamic_cast<const SkillRewardItem*>(reward.get()) != nullptr;
            }))
            skillLevels.push_back(level.level);
    }
    // The loop below reads the first three entries, so a shorter track has to end the test here.
    ASSERT_GE(skillLevels.size(), 3u);
    for (std::size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // The cheat adds levels to the present one, so it is given the distance. From level 2 to a
        // skill at level 5, for example, it would be 3.
        const int levelsToGo =
            skillLevels[row] - model().levels.at(LocalPlayer::ExperienceType::Normal).level;
        Call(&Profile::AddCheatLevel, levelsToGo);
        EXPECT_EQ(record().SkillsUnlocked, static_cast<int>(row) + 1);
        // The celebration shows the row that the level opened.
        const RewardBranch& levelUp = model().Rewards[RewardsListType::LevelUp];
        const auto skill = std::ranges::find_if(levelUp.RewardList, [](const auto& reward) {
            return dynamic_cast<const SkillRewardItem*>(reward.get()) != nullptr;
        });
        // Stops before the iterator is followed, which would be invalid if the level had brought
        // no skill.
        ASSERT_NE(skill, levelUp.RewardList.end());
        // The item must hold this row's own skills. Its kind was checked by the search above, so
        // the static cast is allowed.
        EXPECT_EQ(static_cast<const SkillRewardItem&>(**skill).items,
                  design().Skills[row]->skillPoints);
        // Booking brings the shown level up to date, and the next pass measures its distance from
        // that level. Left pending, the next cheat would go too far.
        profile().AddAndClearReward();
        EXPECT_EQ(model().SkillUnlockedSoFar, static_cast<int>(row) + 1);
    }
}

TEST_F(DummyServerAdapterTest, ItsClockMovesOnAheadOfTheMachinesAndEndsTheTournament) {
    const DateTime machine = DateTime::Now();
    const DateTime end = model().Tournament.EndDate;
    // Moved while a call is under way, the clock is not set back when that call's state returns.
    std::optional<DownloadResult> granted;
    profile().GetCheatGold(100,
                           [&](const DownloadResult& result, const auto&) { granted = result; });
    // Called right after the grant is sent and before anything has stepped, so the grant is still
    // waiting when the clock moves.
    DummyServerAdapter::PassTime(TimeSpan::FromHours(11));
    Await([&] { return granted.has_value(); });
    EXPECT_EQ(service->ServerTime(), machine + TimeSpan::FromHours(11));
    // The service's clock runs ahead by an offset of its own; the time that the rest of the game
    // reads has not moved.
    EXPECT_EQ(DateTime::Now(), machine);

    ASSERT_EQ(Call(&Profile::UpdateTournament), DownloadResult::Success);
    EXPECT_FALSE(model().Rewards[RewardsListType::TournamentRewards].RewardList.empty());
    // The new tournament ends more than ten hours after the old one, so it was not just the old
    // one loaded again.
    EXPECT_GT(model().Tournament.EndDate, end + TimeSpan::FromHours(10));
}

// Uses a bare World instead of the profile fixture. The design data is answered before the call
// returns, so it is checked without a step in between, and asking for a player is a logic error.
TEST(DefaultServerTest, GivesTheDesignDataAndNothingElse) {
    World world;
    DefaultServer server;
    std::shared_ptr<GameData> data;
    server.GetGameSettings([&](const DownloadResult&, const auto& answer) { data = answer; });
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->Goraths.empty());
    EXPECT_THROW(server.GetPlayerInfo({}), std::logic_error);
}

/// Each call that spends or grants, whose answer is lost after the service has applied it.
TEST_F(DummyServerAdapterTest, ACallRepeatedFromARetryIsAppliedOnce) {
    // The lines up to the table prepare the record so that every call has something to act on: a
    // finished match to double, room for a mana upgrade and a daily challenge ready to be claimed.
    Play(Outcome::Win);
    for (auto& [type, most] : record().MaximumUpgradeLevels) most = std::max(most, 3);
    record().DailyChallengeReward = dto::Common::DailyChallengeRewardStateType::Available;
    const auto& ancient = *std::ranges::find(
        design().AncientsUnits, 0, [](const auto& unit) { return unit->metaData.startLevel; });
    const int heroSkin = design().FindGorath(2)->gorathData->skins.at(1)->skinID;
    // The flows run in this order on one record, so an earlier entry prepares the ground for the
    // later ones: the skin, for instance, is bought before the island that goes with it.
    const struct {
        const char* flow;
        std::function<void(PlayerCallback)> send;
    } flows[] = {
        {"hero", [&](auto reply) { service->PurchaseGorath(1, gold, reply); }},
        {"skin", [&](auto reply) { service->PurchaseOutfit(2, heroSkin, token, reply); }},
        {"island", [&](auto reply) { service->PurchaseIsland(2, heroSkin, token, reply); }},
        {"bundle",
         [&](auto reply) {
             const auto& pack = *design().ConsumableBundles.front();
             service->PurchaseBundle(pack.BundleId, pack.Cost.begin()->first, reply);
         }},
        {"box",
         [&](auto reply) {
             service->PurchaseAncientBox(design().AncientBundles.front()->ID, gold, reply);
         }},
        {"ancient",
         [&](auto reply) { service->PurchaseAncientUpgrade(ancient->unitData->ID, reply); }},
        {"potions", [&](auto reply) { service->PurchaseManaCharges(1, gold, reply); }},
        {"powers", [&](auto reply) { service->PurchasePowerCharges(1, gold, reply); }},
        {"upgrade",
         [&](auto reply) { service->Upgrade(gold, UpgradeablesConstants::Mana, reply); }},
        {"video",
         [&](auto reply) {
             service->WatchVideoBundle(design().FrontScreenVideoBundle->BundleId, reply);
         }},
        {"double-up", [&](auto reply) { service->DoubleUpGameOver(Guid(), reply); }},
        // A claim is made once anyway, but its repeat must still bring what it granted.
        {"claim",
         [&](auto reply) { service->ClaimOneTime(OneTimeClaim::LikeMorvendelPage, reply); }},
        {"daily challenge", [&](auto reply) { service->ClaimDailyChallengeReward(true, reply); }},
        {"match start", [&](auto reply) { service->StartMatch(-1, reply); }},
    };
    // Sends one call straight to the service and steps until it is answered, so that calls do not
    // overlap.
    const auto answer = [this](const std::function<void(PlayerCallback)>& send) {
        std::optional<DownloadResult> result;
        send([&](const DownloadResult& answered, const auto&) { result = answered; });
        Await([&] { return result.has_value(); });
        return *result;
    };
    for (const auto& [flow, send] : flows) {
        SCOPED_TRACE(flow);
        const Json before = ToJson(record());
        // Affects just the next answer, so it has to be set directly before the call that is to
        // lose it.
        DummyServerAdapter::LoseNextAnswer();
        ASSERT_EQ(answer(send), DownloadResult::TimedOut);
        const Json once = ToJson(record());
        // Without this check, a call that did nothing at all would pass the comparison at the end
        // of the loop.
        ASSERT_NE(once, before) << "the lost call was carried out";

        std::optional<DownloadResult> repeat;
        // The whole call, waiting included, runs inside Repeat, which marks it as the lost one
        // sent again.
        RequestIds::Repeat([&] { repeat = answer(send); });
        // A repeat must succeed and not be refused. A second match start, for example, is normally
        // turned down while the first match is open.
        EXPECT_EQ(repeat, DownloadResult::Success);
        EXPECT_EQ(ToJson(record()), once) << "and its repeat answers with what it granted";
    }

    // Only the Retry button repeats: the same call made anew is a new one.
    const int potions = record().ManaCharges;
    DummyServerAdapter::LoseNextAnswer();
    // Entry 6 is "potions", counted from 0, so the index has to follow when entries are added
    // before it or moved.
    ASSERT_EQ(answer(flows[6].send), DownloadResult::TimedOut);
    EXPECT_EQ(answer(flows[6].send), DownloadResult::Success);
    // One potion from the call whose answer was lost and one from the new call, which was made
    // outside Repeat.
    EXPECT_EQ(record().ManaCharges, potions + 2);
}

}  // namespace
}  // namespace gorath
