/*
 * Takes matches from their scheduled start through joining, pausing and suspension to their end,
 * and checks the results and report that come out. The fixture listens to the game over events and
 * stores what they deliver, and Report turns the first stored result into a map from event name to
 * total. Matches end through a fallen village, a surrender, a lost connection or a direct call to
 * HandleGameOver, and a second ending must not produce a second result.
 */
#include <gmock/gmock.h>
#include <map>
#include <tuple>

#include "app/OnlineSettingsValues.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/chrome/UIDialogBoxController.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/results/GameOverResults.h"
#include "battle/match/session/GameNetworkController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "battle/match/session/TutorialRules.h"
#include "engine/scene/Time.h"
#include "support/ExpectedErrors.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

using Outcome = PlayerResult::GameStateType;
using enum PlayerStatType;

class SessionTest : public BattleTest {
protected:
    // The handlers are connected before any battle starts, so the number of stored results shows
    // whether a match ended once, twice or not at all.
    SessionTest() {
        InGameEvents::OnGameOver().Connect(
            [this](const GameResults& each) { results.push_back(each); });
        InGameEvents::ShowGameOverScreen().Connect([this] { ++victoryScreens; });
    }

    // Needs a finished match, as at(0) throws when there is no result. If an event name occurs
    // more than once, the last total wins.
    std::map<std::string, std::string> Report() const {
        std::map<std::string, std::string> report;
        for (const BattleEvent& event : results.at(0).battleReport.events)
            report[event.eventName] = event.total;
        return report;
    }

    // Plays a suspension as the game sees it: pause and resume arrive back to back, and the time
    // spent away then comes as one long step.
    void Suspend(double seconds) {
        world.NotifyPause(true);
        world.NotifyPause(false);
        Step(1, seconds);
    }

    std::vector<GameResults> results;
    int victoryScreens = 0;
};

TEST_F(SessionTest, OrbsAreDealtShortlyBeforeTheScheduledStart) {
    // The session begins 10 + 2 = 12 s after the intro, and the orbs are dealt 1.5 s before that,
    // at 10.5 s.
    tuning().gameStartTime = 10;
    tuning().specialOrbShowTime = 2;
    remoteSettings.ActivateAI();
    connector().InitOfflinePlay(localSettings, remoteSettings);
    // The local player is tested first, so session() is not asked before the match has one.
    ASSERT_TRUE(
        StepUntil([] { return PlayerManager::GetLocalPlayer() && session().isIntroStarted; }));
    const double intro = TimeManager::networkTime();

    ASSERT_TRUE(StepUntil([] { return local().orbManager->isAcivated; }, 15));
    EXPECT_NEAR(TimeManager::networkTime() - intro, 10.5, 0.05);
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
    EXPECT_NEAR(TimeManager::networkTime() - intro, 12, 0.05);
}

TEST_F(SessionTest, AFallenVillageEndsTheMatchOnce) {
    StartBattle();
    // The battle length is reported in whole seconds, so 3.5 s becomes 3.
    StepSeconds(3.5);
    // Emotes are counted by ID and written in order of ID, so 5, 2, 2 gives two of emote 2 and one
    // of emote 5.
    for (const int emoteID : {5, 2, 2}) DataLogger::instance()->LogEmoteEvent(emoteID, localID);
    // The health is kept below zero in the result, yet VictorySize comes to 50 and not to 50 -
    // (-3) = 53.
    SetStat(remote(), Health, -3);
    Step();
    // The match ended in the Step above with the local player as winner. This contradicting call
    // must neither add a result nor change the winner.
    GameNetworkController::instance()->HandleGameOver(localID, Outcome::Lose);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(PlayerManager::GetWinnerID(), localID);
    EXPECT_EQ(results[0].local->gameStateType, Outcome::Win);
    EXPECT_EQ(results[0].remote->gameStateType, Outcome::Lose);
    EXPECT_EQ(results[0].remote->currentHP, -3);
    EXPECT_EQ(GameOverResults::instance().MaxOpponenetHP, 50);
    using testing::Pair;
    EXPECT_THAT(Report(),
                testing::IsSupersetOf({Pair("Win", "1"), Pair("BattleLenght", "3"),
                                       Pair("VictorySize", "50"), Pair("AncientIndex", "0"),
                                       Pair("Player_Emoticons", R"({"2":2,"5":1})")}));

    // The results are delivered at once, but the victory screen follows with a delay of more than
    // 4.9 s.
    StepSeconds(4.9);
    EXPECT_EQ(victoryScreens, 0);
    StepSeconds(3);
    EXPECT_EQ(victoryScreens, 1);
}

TEST_F(SessionTest, AGameOverWithoutAWinnerLeavesTheEndToTheNext) {
    StartBattle();
    std::vector<Ref<PlayerController>>& players = PlayerManager::instance()->playerList;
    // The computer is held here while it is out of the manager's own list, which players refers
    // to, so that the same controller can be put back.
    const Ref<PlayerController> computer = players.back();
    players.pop_back();
    ExpectError("Get Other Player only supports 2 players");
    ExpectError("the player has no opponent");
    // Without an opponent no winner can be named. The call must log its errors and leave the match
    // open, or the next call, made with both players present, would be ignored as a repeat.
    GameNetworkController::instance()->HandleGameOver(localID, Outcome::Lose);
    players.push_back(computer);
    EXPECT_TRUE(results.empty());

    GameNetworkController::instance()->HandleGameOver(localID, Outcome::Lose);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(PlayerManager::GetWinnerID(), remoteID);
}

TEST_F(SessionTest, SurrenderLosesTheMatch) {
    StartBattle();
    session().Surrender();
    // The second surrender must be ignored, so that one result remains.
    session().Surrender();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].local->gameStateType, Outcome::Surrender);
    EXPECT_EQ(results[0].remote->gameStateType, Outcome::Win);
    // In the report, Win is 1 for a victory of the local player, 0 for a defeat and -1 for a
    // surrender.
    EXPECT_EQ(Report()["Win"], "-1");
}

TEST_F(SessionTest, TheReportCountsEachSidesEventsAsWinnerOrLoser) {
    StartBattle();
    DataLogger& logger = *DataLogger::instance();
    const double now = TimeManager::networkTime();
    // The counts 7, 3 and 1 all differ, so events credited to the wrong side or type would show. A
    // type that was never logged for a side, such as the local player's spells, is still reported,
    // as 0.
    for (int i = 0; i < 7; ++i) logger.LogEvent(QVEventType::UnitOrbsPlayed, now, &remote());
    for (int i = 0; i < 3; ++i) logger.LogEvent(QVEventType::SpellOrbsPlayed, now, &remote());
    logger.LogEvent(QVEventType::UnitOrbsPlayed, now, &local());
    SetStat(local(), Health, 0);
    Step();
    // The local village's fall to 0 has already decided the match for the remote player. If this
    // call could overturn it, the 7 units would appear under _Loser.
    GameNetworkController::instance()->HandleGameOver(remoteID, Outcome::Lose);

    std::map<std::string, std::string> report = Report();
    using testing::Pair;
    EXPECT_THAT(report,
                testing::IsSupersetOf(
                    {Pair("Win", "0"), Pair("UnitOrbsPlayed_Winner", "7"),
                     Pair("SpellOrbsPlayed_Winner", "3"), Pair("UnitOrbsPlayed_Loser", "1"),
                     Pair("SpellOrbsPlayed_Loser", "0"), Pair("RemainingPlayerHealth", "0")}));
    // The types that belong to the match as a whole are not split by player.
    EXPECT_FALSE(report.contains("GameStart_Winner") || report.contains("VictorySize_Loser"));
    // A type that has RemotePlayer in its own name is split into winner and loser all the same.
    EXPECT_TRUE(report.contains("GorathPowerUsedRemotePlayer_Loser"));
}

TEST_F(SessionTest, EachPlayerCountsTheChangesOfTheLeadThatBlowsToItsVillageMade) {
    StartBattle();
    // Each village keeps its own account of who leads, which starts with the first blow to it.
    SetStat(remote(), Health, 45);  // remote's first: +1 for remote
    SetStat(local(), Health, 40);   // local's first: +1 for local
    SetStat(local(), Health, 46);   // local takes the lead: +1 for local
    SetStat(local(), Health, 45);   // a draw keeps it
    SetStat(remote(), Health, 30);  // remote saw local lead already
    SetStat(remote(), Health, 50);  // remote takes the lead: +1 for remote
    SetStat(local(), Health, 40);   // local saw itself lead last: +1 for local
    Step();
    // Neither village has fallen, so the match has to be ended by hand to get a report.
    GameNetworkController::instance()->HandleGameOver(remoteID, Outcome::Lose);
    // This is the local village's account alone: the changes at 40, 46 and 40 make 3. The remote
    // village's account stands at 2 and is not added.
    EXPECT_EQ(Report()["NumberOfLeaderChanges"], "3");
}

TEST_F(SessionTest, ARepeatedOrThirdPlayerIsIgnored) {
    // The errors are announced before the calls that log them. The first two belong to the loop
    // below, the other two to the lookups made while the local player is alone.
    ExpectError("that id is taken");
    ExpectError("the match is full");
    ExpectError("Number of players is: 1. Get Other Player only supports 2 players.");
    ExpectError("Cannot find player with player ID: 2");
    JoinOnlineRoom(true);
    EXPECT_FALSE(PlayerManager::GetRemotePlayer()) << "the opponent has not arrived yet";
    EXPECT_FALSE(PlayerManager::GetPlayer(remoteID));

    // The first ID is refused because the local player holds it, the second fills the free place,
    // and the third finds the match full.
    for (const int playerID : {localID, remoteID, 3}) {
        remoteSettings.playerID = playerID;
        PlayerManager::instance()->AddPlayer(remoteSettings);
    }
    // The refused player came with remoteSettings, so an unchanged name shows that the local
    // player was not overwritten.
    EXPECT_EQ(local().settings.username, "Local");
    EXPECT_EQ(remote().playerID(), remoteID);
    EXPECT_EQ(PlayerManager::GetOppositePlayer(&remote()), &local());
}

TEST_F(SessionTest, TheClockStandsStillDuringASuspensionAndALongOneEndsTheMatch) {
    StartBattle();
    const double before = TimeManager::networkTime();
    // A suspension of 4 s is forgiven and one of 12 s is not. The 2 s played in between make sure
    // that the short one does not end the match belatedly.
    Suspend(4);
    EXPECT_NEAR(TimeManager::networkTime(), before, 0.001);
    StepSeconds(2);
    EXPECT_FALSE(session().isGameEnded);

    Suspend(12);
    Step();
    EXPECT_TRUE(session().isGameEnded);
}

TEST_F(SessionTest, AComputerMatchIsLeftWhenItsWebAddressCannotBeFetched) {
    // The address is spoilt before the match starts. The match then runs undisturbed for 9.9 s,
    // and the failure ends it within the next 6 s.
    OnlineSettingsValues::current().pingCheckUrl = "not an address";
    bool hasReturned = false;
    InGameEvents::ReturnToMainMenu().Connect([&] { hasReturned = true; });
    StartBattle();
    StepSeconds(9.9);
    EXPECT_FALSE(session().isPaused);
    ASSERT_TRUE(StepUntil([] { return session().isGameEnded; }, 6));
    EXPECT_EQ(Time::timeScale(), 0);

    // The end froze the game with a time scale of 0. Answering the dialog must set it back to 1 as
    // well as leave the match, or the menu would stand still too.
    UIGameController::instance()->dialogBoxController->OnDialogButtonClick(0);
    EXPECT_TRUE(hasReturned);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(SessionTest, NoManagerOutlivesItsMatch) {
    StartBattle();
    connector().CleanUp(nullptr);
    // The steps come before the checks so that objects which are not removed at once have time to
    // go.
    Step(10);
    EXPECT_FALSE(connector().isConnected());
    EXPECT_TRUE(FindComponents<RoomComponent>().empty());
    EXPECT_FALSE(FindComponent<GameSceneController>());
    EXPECT_FALSE(FindComponent<CoreGameTutorialController>());

    // A second battle in the same world must start afresh, with full health and nothing left over
    // from the first.
    StartBattle();
    EXPECT_EQ(Stat(local(), Health), 50);
}

TEST_F(SessionTest, ATutorialMatchCanBeStartedFromTheProfilesValuesOneByOne) {
    TutorialMatchData& match = *InterfaceStaticData::tutorialMatches().at(0);
    // The stories are removed so that the match goes into session without any to play first.
    match.stories.clear();
    ExpectError("Cannot find Tutorial Match Data with ID: 999");
    ExpectError("Cannot start tutorial with tutorial ID: 999");
    // An unknown ID is logged twice, by the lookup and by the start, and must leave no game scene
    // behind.
    connector().InitTutorialMatch(999, "Ann", "NO", 1, 60, 8, 2, 3, 1, 2, -1, {});
    Step(3);
    EXPECT_FALSE(FindComponent<GameSceneController>()) << "an unknown match starts nothing";

    // Neighbouring numbers differ, so two swapped arguments would show. They arrive as skin 1,
    // health 60, mana 8, 2 of 3 mana bundles and 1 of 2 powers.
    connector().InitTutorialMatch(match.ID, "Ann", "NO", 1, 60, 8, 2, 3, 1, 2, -1, {});
    ASSERT_TRUE(StepUntil([] { return PlayerManager::GetLocalPlayer() && session().isInSession; }));
    const PlayerGameSettings& human = local().settings;
    EXPECT_FALSE(human.isAI);
    EXPECT_EQ(human.username, "Ann");
    EXPECT_EQ(human.countryID, "NO");
    EXPECT_EQ(human.gorathID, match.rules.playerGorath.gorathID);
    EXPECT_EQ(std::tuple(human.gorathSkinID, human.startingHealth, human.maxMana),
              std::tuple(1, 60, 8));
    EXPECT_EQ(std::tuple(human.numManaBundles, human.maxManaBundles, human.numGorathPowers,
                         human.maxGorathPowers),
              std::tuple(2, 3, 1, 2));
    const PlayerGameSettings& computer = remote().settings;
    EXPECT_TRUE(computer.isAI);
    EXPECT_EQ(computer.gorathID, match.rules.aiGorath.gorathID);
    // The computer takes over the human's health and maximum mana but gets no mana bundles, and
    // its hero comes from the match's own rules.
    EXPECT_EQ(std::tuple(computer.startingHealth, computer.maxMana, computer.numManaBundles),
              std::tuple(60, 8, 0));
}

TEST_F(SessionTest, AMatchGivenUpBeforeItsStartDoesNotStartAfterwards) {
    remoteSettings.ActivateAI();
    connector().InitOfflinePlay(localSettings, remoteSettings);
    // Confirms that the start is still pending; otherwise CleanUp would be tested on a match
    // already running. The 3 s that follow give a start that was not cancelled time to come
    // through.
    ASSERT_EQ(connector().state, GorathConnector::GorathConnectorState::StartingGame);
    connector().CleanUp(nullptr);
    StepSeconds(3);
    EXPECT_FALSE(connector().isConnected());
    EXPECT_FALSE(PlayerManager::GetLocalPlayer());
    EXPECT_FALSE(FindComponent<GameSceneController>());
}

TEST_F(SessionTest, ALostTutorialOffersARetryInsteadOfTheResults) {
    TutorialMatchData& match = *InterfaceStaticData::tutorialMatches().at(0);
    match.rules.restartOnFail = true;
    match.stories.clear();
    connector().InitTutorialMatch(match.ID, localSettings);
    ASSERT_TRUE(StepUntil([] { return PlayerManager::GetLocalPlayer() && session().isInSession; }));
    EXPECT_EQ(remote().settings.gorathID, match.rules.aiGorath.gorathID);

    // The match clock must stand exactly still during a pause, so the times are compared without a
    // tolerance.
    session().Pause(true);
    const double paused = TimeManager::networkTime();
    Step();
    EXPECT_EQ(TimeManager::networkTime(), paused);

    GameNetworkController::instance()->HandleGameOver(localID, Outcome::Lose);
    // In an ordinary match the victory screen is up within 7.9 s of the end, so 8 s without one
    // shows that it was held back.
    StepSeconds(8);
    EXPECT_EQ(victoryScreens, 0);
    // This tests whether a handler is set and does not call it. A set handler means that a dialog
    // is waiting for an answer.
    EXPECT_TRUE(UIGameController::instance()->dialogBoxController->OnDialogButtonClick);
}

}  // namespace

}  // namespace gorath
