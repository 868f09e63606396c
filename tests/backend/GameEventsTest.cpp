/*
 * Checks which game events are reported and with which values. Events go to a local server
 * standing in for the statistics service, and Uploaded reads them back as one line per event; some
 * are also recorded by the analytics and attribution SDK objects. Player data, server state and
 * system information are global, so each test sets what it needs before logging.
 */
#include "backend/analytics/GameEvents.h"

#include <gmock/gmock.h>

#include "app/GameManager.h"
#include "backend/analytics/EventReporter.h"
#include "backend/statistics/Statistics.h"
#include "battle/match/results/BattleReport.h"
#include "foundation/config/Globals.h"
#include "foundation/storage/SaveGame.h"
#include "platform/sdk/SystemInfo.h"
#include "support/game/HttpTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;

class GameEventsTest : public HttpTest {
protected:
    GameEventsTest() {
        // The handler goes in before the server starts, and Statistics receives the address only
        // after that. An empty reply is enough for an upload.
        server->Post("/api/v1/sessionstatistics",
                     [](const httplib::Request&, httplib::Response&) {});
        server.Start();
        Statistics::Init(server.uri());
    }
};

TEST_F(GameEventsTest, ReportsIncomeBySourceAndOnlyWhatWasEarned) {
    const auto box = std::make_shared<AncientBoxRewardItem>();
    box->AncientBoxId = "Silver";
    Rewards rewards;
    rewards[RewardsListType::TournamentRewards].Add(box);
    // Gold goes into two lists, once as 0 and once as 50. One gold row comes out, for Battle: zero
    // amounts and the Misc list are left out. The box counts as 1 and is named by its id.
    for (const int amount : {0, 50}) {
        const auto gold = std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, amount);
        rewards[RewardsListType::Battle].Add(gold);
        rewards[RewardsListType::Misc].Add(gold);
    }
    GameEvents::LogIncomeEvent(rewards);
    EXPECT_THAT(Uploaded({"Source", "Currency", "MysteryBoxID", "Amount", "RankInWeeklyLeague"}),
                ElementsAre("IncomeEvent Battle Gold 50 Not in League",
                            "IncomeEvent TournamentRewards Silver 1 Not in League"));
}

TEST_F(GameEventsTest, PutsTheDefaultsFirstAndThePlayersFiguresLast) {
    LocalPlayer& player = *GameManager::PlayerProfile().Model;
    player.abTests["ab_trial"] = true;
    player.currency[GameCurrencyConstants::Token] = 7;
    GameEvents::LogSpentEvent("Gorath", "Ent", "Gold", "1", "500");
    GameEvents::LogBattleReport({{{"Orbs", "1"}, {"Orbs", "2"}}});

    // Values come out in the event's own column order, not in the order asked for here, which is
    // how the position of defaults and player figures shows. "Runes" is the Token balance of 7,
    // and of the two "Orbs" values the later one wins.
    EXPECT_THAT(Uploaded({"Runes", "Cost", "ab_trial", "Server", "Orbs"}),
                ElementsAre("SpentEvent LIVE True 500 7", "BattleEvent LIVE True 2"));
    EXPECT_EQ(EventSdk::analytics().recentEvents.at(0).parameters.at("Gorath Ent Runes"), "7");
}

TEST_F(GameEventsTest, NamesThePlatformByTheSystemsOwnText) {
    SystemInfo::current().operatingSystem = "Linux 6.1.0-18-amd64";
    GameEvents::LogCDNDownloadFail("gone");
    // The system's text is passed on whole, with its kernel suffix.
    EXPECT_THAT(Uploaded({"Platform", "ErrorMessage"}),
                ElementsAre("CDNDownloadFail Linux 6.1.0-18-amd64 gone"));
}

TEST_F(GameEventsTest, TestEnvironmentsReportNothingButConsent) {
    Globals::SetServerState(Globals::ServerState::DEV);
    SaveGame::LocalSettings().targetedOffersAllowed = true;
    GameEvents::LogSessionEvent(true);
    GameEvents::LogWatchVideoForRewardEvent("VideoForReward", "Bundle", "1");
    GameEvents::LogConsentEvent("DailyStart", AttributionNames::DailyStart, "Consent");

    // Nothing is uploaded, and each SDK object holds one event, the consent. Its single True
    // matches the one setting switched on above.
    EXPECT_THAT(Uploaded({}), ElementsAre());
    for (const EventSdk* sdk : {&EventSdk::analytics(), &EventSdk::attribution()}) {
        ASSERT_EQ(sdk->recentEvents.size(), 1u);
        EXPECT_EQ(sdk->recentEvents.front().parameters.at("Consent"), "False;True;False");
    }
}

using EventReporterTest = WorldTest;

TEST_F(EventReporterTest, TheFirstStaysAcrossLoadsAndLaterOnesGo) {
    const Ref<EventReporter> first = Spawn<EventReporter>();
    const Ref<EventReporter> second = Spawn<EventReporter>();
    // The second reporter gives way within a step; its Ref then reads as null, while the first
    // remains the instance.
    Step();
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_EQ(EventReporter::instance().get(), first.get());
    EXPECT_TRUE(first->gameObject()->isKeptAcrossLoads());
}

}  // namespace
}  // namespace gorath
