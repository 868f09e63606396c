/*
 * Runs one peer of an online match against a scripted transport, which plays both the relay and
 * the opponent. A test feeds in room reports and remote calls, steps the world, and then reads the
 * connector's state, the session, the players and the calls that this peer sent back. The first
 * tests cover search and pairing, the next ones silence, departure and who decides the end, and
 * the later ones mostly which calls are accepted from the other side. The bool given to
 * JoinOnlineRoom and StartOnlineBattle sets the role: with true this peer is the master, with
 * false the guest.
 */
#include <gmock/gmock.h>

#include "app/GameManager.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/chrome/UIDialogBoxController.h"
#include "battle/hud/emotes/UIEmotesPanelController.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/calls/Warrants.h"
#include "battle/match/orbs/Orb.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/orbs/OrbPool.h"
#include "battle/match/players/PlayerClientController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/spells/SpellNetworkController.h"
#include "battle/match/spells/effects/SpellEffectTransform.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/AudioSourceData.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/sound/GorathAudioPlayer.h"
#include "gamedata/spells/UnitSpellData.h"
#include "gamedata/tuning/AIProfileData.h"
#include "support/ExpectedErrors.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

using State = GorathConnector::GorathConnectorState;
using enum PlayerStatType;
using testing::StartsWith;

// The clip is compared by address, so the argument has to be the very object that the audio
// manager plays from, as GetCoreGameAudio hands it out, and not a copy.
bool IsSounding(const AudioClipData& sound) {
    return std::ranges::any_of(
        GorathAudioManager::instance()->player->audioSourceList,
        [&](const auto& source) { return source->clipData == &sound && source->isPlaying(); });
}

// Adds two helpers to the battle fixture. Both speak through the fixture's service and opponent,
// so a test that changes the opponent's role has to set that field before it calls them.
class OnlineMatchTest : public BattleTest {
protected:
    /// Whether the call gets past every check when the opponent sends it.
    template <class Call, class... Values>
    bool Passes(const Call& call, Values&&... values) {
        AllowError("");
        // The counter is read right before the call and again after one step, so the answer holds
        // for this call as long as nothing else is dropped in that step. A call that passes also
        // takes effect: later checks in a test start from the values that the accepted calls left
        // behind.
        const int before = RoomClient::instance().droppedCalls();
        service->ReportCall(opponent, call, std::forward<Values>(values)...);
        Step();
        return RoomClient::instance().droppedCalls() == before;
    }

    /// The search goes on into a room of this peer's own, where an opponent comes in, announces
    /// itself and is ready, and their match begins.
    void PlayTheOpponentWhoComesIn(ScriptedTransport& room) {
        room.Report(room_report::LobbyJoined{});
        // The peer's own number stands in the master's place as well, which makes this peer the
        // master of the room. In a room that another opened, the second number is remoteID.
        room.Report(room_report::RoomJoined{localID, localID, 1});
        room.Report(room_report::PeerEntered{remoteID});
        // The opponent's announcement must not come before the local player exists, so this wait
        // stands between the room reports and the calls.
        ASSERT_TRUE(StepUntil([] { return PlayerManager::GetLocalPlayer() != nullptr; }));
        // A guest announces itself with the empty id, because the id of the match is the master's
        // to give.
        AnnounceOpponent(remoteSettings, Guid::Empty.ToString());
        room.ReportCall(opponent, calls::ReportReady, remoteID);
        // A fatal assertion leaves this helper but not the test that called it, which is why the
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
    }
};

TEST_F(OnlineMatchTest, TheSearchWidensThenOpensARoomAndFallsBackToTheComputer) {
    ScriptedTransport& lobby = ScriptedTransport::Install();
    // Each range is a distance to both sides of the rating. Around 1200.5 the first gives 1190.5
    // to 1210.5 and the last 200.5 to 2200.5.
    tuning().searchRanges = {10, 50, 100, 1000};
    // The bounds of 45 and 55 expected for C2 below are a village of 50 health, five points either
    // way.
    tuning().maxDifferenceInHP = 5;
    localSettings.matchmakingRating = 1200.5f;
    localSettings.ZoneID = 3;
    connector().InitOnlinePlay(localSettings, true);
    lobby.Report(room_report::LobbyJoined{});
    // One failure for each of the four ranges; after the last one the connector asks for a room of
    // its own, which the next report grants.
    for (int i = 0; i < 4; ++i) lobby.Report(room_report::RandomJoinFailed{});
    lobby.Report(room_report::RoomJoined{7, 7, 1});
    StepSeconds(2);

    // Alone in its room, the peer goes on looking with the widest range, and a look that finds
    // nothing leaves it there.
    const auto searches = lobby.Sent<room_request::JoinRandomRoom>();
    // Four searches came from the lobby, so a fifth can only have been sent from inside the room.
    ASSERT_GE(searches.size(), 5u);
    EXPECT_THAT(searches[0].filter, StartsWith("C0 >= 1190.5 AND C0 <= 1210.5 AND C1 = "));
    EXPECT_THAT(searches[3].filter, StartsWith("C0 >= 200.5 AND C0 <= 2200.5 AND C1 = "));
    EXPECT_THAT(searches[3].filter, testing::EndsWith(" AND C2 >= 45 AND C2 <= 55 AND C3 = 3"));
    EXPECT_EQ(searches.back().filter, searches[3].filter);
    lobby.Report(room_report::RandomJoinFailed{});
    Step();
    // Still one: the failure just reported came while the peer already had a room, and must not
    // make it ask for a second.
    EXPECT_EQ(lobby.Sent<room_request::CreateRoom>().size(), 1u);
    EXPECT_EQ(connector().state, State::WaitingForOpponent);

    // The report of leaving the online room must not take the new match down.
    connector().StartGame(false);
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
    // Runs on for a second after the start, so that a late report about the room left behind would
    // have shown its effect.
    StepSeconds(1);
    EXPECT_FALSE(session().isGameEnded);
    EXPECT_TRUE(remote().isAI());
}

TEST_F(OnlineMatchTest, APeerAloneInTheRoomItOpenedMovesToAnOlderOneWhereTheMatchStarts) {
    service = &ScriptedTransport::Install();
    // The flag marks the opponent as the master of the room, in keeping with the room reported
    // further down, where remoteID is named as master.
    opponent = {remoteID, true};
    connector().InitOnlinePlay(localSettings, true);
    service->Report(room_report::LobbyJoined{});
    for (int i = 0; i < 4; ++i) service->Report(room_report::RandomJoinFailed{});
    // In its own room the peer goes by another number than in the one it moves to. The check of
    // playerID below would fail if the old number were kept.
    service->Report(room_report::RoomJoined{localID + 10, localID + 10, 1});
    // Four searches from the lobby and the first one from inside the room make five.
    ASSERT_TRUE(
        StepUntil([&] { return service->Sent<room_request::JoinRandomRoom>().size() == 5; }, 3));

    // The relay found the other's room, which it opened first.
    service->Report(room_report::RoomJoined{localID, remoteID, 2});
    AnnounceOpponent(remoteSettings, Guid::NewGuid().ToString());
    ASSERT_TRUE(StepUntil([] { return PlayerManager::GetLocalPlayer() && local().isReady; }));
    EXPECT_EQ(local().playerID(), localID);
    EXPECT_EQ(remote().settings.username, "Remote");
    // Two more seconds would leave time for a sixth search; the count has to stand still once the
    // match has been found.
    StepSeconds(2);
    EXPECT_EQ(service->Sent<room_request::JoinRandomRoom>().size(), 5u);
}

TEST_F(OnlineMatchTest, CallsWaitForTheSessionEvenWhenTheStartIsManual) {
    service = &ScriptedTransport::Install();
    opponent = {remoteID, true};
    const Guid matchID = Guid::NewGuid();
    // With false the connector does not start the game by itself, so the opponent's announcement
    // arrives while there is no session to take it.
    connector().InitOnlinePlay(localSettings, false);
    service->Report(room_report::RoomJoined{localID, remoteID, 2});
    AnnounceOpponent(remoteSettings, matchID.ToString());
    StepSeconds(1);

    // The announcement came a second earlier and is not repeated. The name, the units and the
    // match id checked below must therefore have been kept until now.
    connector().StartGame(false);
    ASSERT_TRUE(StepUntil([] { return PlayerManager::GetLocalPlayer() && local().isReady; }));
    EXPECT_EQ(remote().settings.username, "Remote");
    EXPECT_EQ(remote().settings.units, remoteSettings.units);
    EXPECT_EQ(session().gameID, matchID);
}

TEST_F(OnlineMatchTest, AHostWhoLeavesBeforeAnnouncingItselfIsLeftAndTheSearchGoesOn) {
    // The room it leaves behind takes nobody more, so a computer here would be the only match.
    ScriptedTransport& room = JoinOnlineRoom(false);
    room.Report(room_report::PeerLeft{remoteID, localID});
    ASSERT_TRUE(StepUntil([] { return connector().state == State::ConnectingToLobby; }, 2));
    // Besides the change of state, the battle scene that was being set up has to be gone before
    // the next room brings its own.
    EXPECT_FALSE(FindComponent<GameSceneController>());

    // The search finds a room where another waits, who plays.
    opponent = {remoteID, false};
    // The opponent was made a guest first, because this helper puts it into a room where this peer
    // is the master.
    ASSERT_NO_FATAL_FAILURE(PlayTheOpponentWhoComesIn(room));
    EXPECT_FALSE(remote().isAI());
    EXPECT_EQ(remote().settings.username, "Remote");
}

TEST_F(OnlineMatchTest, OpponentsThatStaySilentAreLeftUntilTheSearchIsOver) {
    // It holds the room and says nothing, not even a heartbeat.
    isOpponentBeating = false;
    ScriptedTransport& room = JoinOnlineRoom(true);
    // True when the peer is back on its way to the lobby within the limit, its battle scene is
    // gone, and it has announced itself once for each room so far. The wait stands first because
    // it steps the world; the other two conditions then look at the result.
    const auto isLeftAfterAnnouncing = [&](std::size_t rooms) {
        return StepUntil([&] { return connector().state == State::ConnectingToLobby; }, 8) &&
               !FindComponent<GameSceneController>() &&
               room.SentCalls(calls::AddPlayer).size() == rooms;
    };
    ASSERT_TRUE(isLeftAfterAnnouncing(1));
    // Timed from leaving the first room. The second silent opponent must not set the search's
    // clock back, or the computer would come later than the check below allows.
    const double leftAt = Time::realtimeSinceStartup();

    // The search begins again, and finds another that stays as silent.
    room.Report(room_report::LobbyJoined{});
    room.Report(room_report::RoomJoined{localID, remoteID, 2});
    ASSERT_TRUE(StepUntil([] { return PlayerManager::GetLocalPlayer() != nullptr; }));
    ASSERT_TRUE(isLeftAfterAnnouncing(2));
    room.Report(room_report::LobbyJoined{});

    // Once the search has run as long as the menus' does, the computer plays.
    ASSERT_TRUE(StepUntil([] { return PlayerManager::GetAIPlayer() != nullptr; }, 15));
    EXPECT_NEAR(Time::realtimeSinceStartup() - leftAt, GameManager::TIME_LEFT_GAME_START, 1);
    // The match against the computer is played offline, so the peer must have let go of the relay
    // by now.
    EXPECT_TRUE(RoomClient::instance().offlineMode());
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
}

TEST_F(OnlineMatchTest, TheSearchAfterASilentOpponentCanFindAnotherWhoPlays) {
    isOpponentBeating = false;
    ScriptedTransport& room = JoinOnlineRoom(true);
    // The first opponent has to be given up before the heartbeat is switched on again, or it would
    // count as alive.
    ASSERT_TRUE(StepUntil([] { return connector().state == State::ConnectingToLobby; }, 8));
    isOpponentBeating = true;
    ASSERT_NO_FATAL_FAILURE(PlayTheOpponentWhoComesIn(room));
    // Lets the whole length of a search go by after the match has begun. A fallback to the
    // computer that was still pending would strike within this time.
    StepSeconds(GameManager::TIME_LEFT_GAME_START);
    EXPECT_FALSE(remote().isAI());
    EXPECT_FALSE(RoomClient::instance().offlineMode());
}

TEST_F(OnlineMatchTest, AMasterThatAnnouncesItselfButNeverStartsIsLeftAndTheSearchGoesOn) {
    // It holds back either its ready report or the start itself, and keeps its heartbeat going.
    for (const bool isMasterReady : {false, true}) {
        SCOPED_TRACE(isMasterReady ? "ready, never starts" : "never ready");
        std::vector<std::string> statuses;
        // The listener writes into a vector that belongs to this round of the loop, so it is
        // disconnected further down, before the vector goes and the next round connects its own.
        const auto listening = connector().OnStatus.Connect(
            [&](const std::string& status) { statuses.push_back(status); });
        ScriptedTransport& room = JoinOnlineRoom(false);
        AnnounceOpponent(remoteSettings, Guid::NewGuid().ToString());
        // In the second round the master does report ready, so the one thing left to wait for is
        // its StartGameSession.
        if (isMasterReady) room.ReportCall(opponent, calls::ReportReady, remoteID);
        ASSERT_TRUE(StepUntil([] { return local().isReady; }));
        const double readyAt = Time::realtimeSinceStartup();
        ASSERT_TRUE(StepUntil([] { return connector().state == State::ConnectingToLobby; }, 12));
        // The wait is six seconds, counted from the moment this peer was ready, and is the same
        // whichever of the two signals is held back.
        EXPECT_NEAR(Time::realtimeSinceStartup() - readyAt, 6, 0.2);
        EXPECT_THAT(statuses,
                    testing::Contains("The opponent did not start the match. Searching again ..."));
        connector().OnStatus.Disconnect(listening);
        EXPECT_FALSE(FindComponent<GameSceneController>());

        // The search finds a room where another waits, who plays.
        opponent = {remoteID, false};
        ASSERT_NO_FATAL_FAILURE(PlayTheOpponentWhoComesIn(room));
        EXPECT_FALSE(remote().isAI());
        connector().CleanUp({});
        // The scene has to be gone before the next round, which joins a room anew and waits for
        // the same states.
        ASSERT_TRUE(StepUntil([] { return !FindComponent<GameSceneController>(); }));
    }
}

TEST_F(OnlineMatchTest, AMasterThatStartsLateButInTimeIsWaitedFor) {
    ScriptedTransport& room = JoinOnlineRoom(false);
    // Taken after joining, so that an equal count at the end shows that the peer never went back
    // to searching.
    const std::size_t searches = room.Sent<room_request::JoinRandomRoom>().size();
    AnnounceOpponent(remoteSettings, Guid::NewGuid().ToString());
    ASSERT_TRUE(StepUntil([] { return local().isReady; }));
    // The ready report comes at 5 seconds and the start at 5.5, both inside the six that a guest
    // waits.
    StepSeconds(5);
    room.ReportCall(opponent, calls::ReportReady, remoteID);
    StepSeconds(0.5);
    room.ReportCall(opponent, calls::StartGameSession, TimeManager::networkTime());
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }, 30));
    EXPECT_FALSE(remote().isAI());
    EXPECT_EQ(connector().state, State::PlayingGame);
    EXPECT_EQ(room.Sent<room_request::JoinRandomRoom>().size(), searches);
}

// The counterpart for a master: it grants a guest the same six seconds, but for the ready report,
// as the start is its own to give.
TEST_F(OnlineMatchTest, AGuestThatAnnouncesItselfButNeverReportsReadyIsLeftAndTheSearchGoesOn) {
    std::vector<std::string> statuses;
    const auto listening = connector().OnStatus.Connect(
        [&](const std::string& status) { statuses.push_back(status); });
    ScriptedTransport& room = JoinOnlineRoom(true);
    AnnounceOpponent(remoteSettings, Guid::Empty.ToString());
    ASSERT_TRUE(StepUntil([] { return local().isReady; }));
    const double readyAt = Time::realtimeSinceStartup();
    ASSERT_TRUE(StepUntil([] { return connector().state == State::ConnectingToLobby; }, 12));
    EXPECT_NEAR(Time::realtimeSinceStartup() - readyAt, 6, 0.2);
    EXPECT_THAT(statuses,
                testing::Contains("The opponent did not report ready. Searching again ..."));
    connector().OnStatus.Disconnect(listening);
    EXPECT_FALSE(FindComponent<GameSceneController>());
    // Without the guest's ready report the master must not have scheduled a start, not even just
    // before it gave up.
    EXPECT_TRUE(room.SentCalls(calls::StartGameSession).empty());

    // The search finds another, who plays.
    ASSERT_NO_FATAL_FAILURE(PlayTheOpponentWhoComesIn(room));
    EXPECT_FALSE(remote().isAI());
}

TEST_F(OnlineMatchTest, AGuestThatIsReadyLateOrLeavesDuringTheWaitStillGetsItsMatch) {
    for (const bool isLeaving : {false, true}) {
        SCOPED_TRACE(isLeaving ? "leaves" : "ready late");
        ScriptedTransport& room = JoinOnlineRoom(true);
        const std::size_t searches = room.Sent<room_request::JoinRandomRoom>().size();
        AnnounceOpponent(remoteSettings, Guid::Empty.ToString());
        ASSERT_TRUE(StepUntil([] { return local().isReady; }));
        // Half a second before the six are over, so that either event below arrives just in time
        // to end the wait.
        StepSeconds(5.5);
        if (isLeaving)
            room.Report(room_report::PeerLeft{remoteID, localID});
        else
            room.ReportCall(opponent, calls::ReportReady, remoteID);
        ASSERT_TRUE(StepUntil([] { return session().isInSession; }, 30));
        // A guest that leaves is replaced by the computer in the same match, while a late one
        // plays itself. Neither case goes back to the search, as the count below shows.
        EXPECT_EQ(remote().isAI(), isLeaving);
        EXPECT_EQ(connector().state, State::PlayingGame);
        EXPECT_EQ(room.Sent<room_request::JoinRandomRoom>().size(), searches);
        connector().CleanUp({});
        ASSERT_TRUE(StepUntil([] { return !FindComponent<GameSceneController>(); }));
    }
}

TEST_F(OnlineMatchTest, AnEmoteBeforeTheOpponentHasAnnouncedItselfLooksForNobody) {
    // The opponent has sent no announcement yet, so the local player is the only one in the list
    // when the emote is shown.
    JoinOnlineRoom(true);
    // The computer that plays the local side in a test drive greets as the opponent's would.
    UIGameController::instance()->emotesPanel->DisplayEmote(localID, 4);
}

TEST_F(OnlineMatchTest, TheMatchStartsWhenTheMasterLeavesJustBeforeSchedulingIt) {
    JoinOnlineRoom(false);
    AnnounceOpponent(remoteSettings, Guid::NewGuid().ToString());
    service->ReportCall(opponent, calls::ReportReady, remoteID);
    ASSERT_TRUE(StepUntil([] { return local().isReady; }));
    // Both sides are ready, but no StartGameSession has been sent. When the master goes now, the
    // start falls to this peer, which must schedule it itself instead of waiting for a call that
    // will not come.
    Step(2);
    service->Report(room_report::PeerLeft{remoteID, localID});
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
    EXPECT_TRUE(remote().isAI());
}

TEST_F(OnlineMatchTest, AStartGivenWithoutTheMastersReadyReportIsPlayedOut) {
    // The wait for a stalled master ends with the start: a guest leaving then would end the match.
    ScriptedTransport& room = JoinOnlineRoom(false);
    AnnounceOpponent(remoteSettings, Guid::NewGuid().ToString());
    ASSERT_TRUE(StepUntil([] { return local().isReady; }));
    room.ReportCall(opponent, calls::StartGameSession, TimeManager::networkTime());
    // The ready report was never sent, so the start has to be accepted on its own.
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }, 30));
    // Seven seconds go beyond the six after which a stalled master is left.
    StepSeconds(7);
    EXPECT_EQ(connector().state, State::PlayingGame);
    EXPECT_FALSE(session().isGameEnded);
}

TEST_F(OnlineMatchTest, TheComputerTakesOverFromAnOpponentWhoLeaves) {
    StartOnlineBattle(false).Report(room_report::PeerLeft{remoteID, localID});
    EXPECT_TRUE(StepUntil([] { return !UnitManager::instance()->allActiveUnits.empty(); }, 30));
    // A departure is not a silence: there is no heartbeat to wait for, so the battle must go on
    // without a pause.
    EXPECT_FALSE(session().isPaused);
}

TEST_F(OnlineMatchTest, SilencePausesTheBattleUntilTheNextHeartbeat) {
    // The sounds are loaded before the battle starts, because the checks below ask which of its
    // clips are playing.
    GorathAudioManager::instance()->Load();
    ASSERT_TRUE(StepUntil([] { return GorathAudioManager::instance()->isDone; }));
    StartOnlineBattle(true);
    isOpponentBeating = false;
    // A silence of 0.9 seconds is still tolerated; by 2.9 seconds the battle has to stand still.
    StepSeconds(0.9);
    EXPECT_FALSE(session().isPaused);
    StepSeconds(2);
    EXPECT_EQ(Time::timeScale(), 0);
    const Ref<GameObject> screen = UIGameController::instance()->attemptToReconnectToPlayerScreen;
    EXPECT_TRUE(screen->activeSelf());
    // The wait shows that it is alive although the battle's clock stands still.
    const Ref<Transform> spinner = screen->transform()->Find("Spinner");
    ASSERT_TRUE(spinner);
    const Quaternion before = spinner->localRotation();
    StepSeconds(0.3);
    // With a time scale of 0 an animation on the battle's clock would not move at all, so a turn
    // of more than ten degrees shows that the spinner runs on real time.
    EXPECT_GT(Quaternion::Angle(before, spinner->localRotation()), 10);
    const CoreGameAudio& sounds = GorathAudioManager::GetCoreGameAudio();
    // The music plays on through the pause while the ambience stops, and both sound again once the
    // heartbeat is back.
    EXPECT_TRUE(IsSounding(sounds.battleMusic));
    EXPECT_FALSE(IsSounding(sounds.ambience));

    isOpponentBeating = true;
    Step(2);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(IsSounding(sounds.battleMusic));
    EXPECT_TRUE(IsSounding(sounds.ambience));
}

TEST_F(OnlineMatchTest, AGameOverThatEndsASilenceLiftsThePause) {
    StartOnlineBattle(true);
    isOpponentBeating = false;
    ASSERT_TRUE(StepUntil([] { return session().isPaused; }));

    // The heartbeat and the end of the game arrive together, so the pause has to be lifted
    // although there is no battle left to resume.
    isOpponentBeating = true;
    // The first argument names the loser, here the guest.
    service->ReportCall(opponent, calls::HandleGameOver, remoteID, 2);
    Step(2);
    EXPECT_TRUE(session().isGameEnded);
    EXPECT_FALSE(session().isPaused);
    // The waiting screen has to close with the pause, or it would stay over the result.
    EXPECT_FALSE(UIGameController::instance()->attemptToReconnectToPlayerScreen->activeSelf());
}

TEST_F(OnlineMatchTest, WhenBothVillagesFallTheMasterLeavesTheEndToTheGuestsReport) {
    StartOnlineBattle(true);
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
    // Both villages fall within the same frame, so this peer cannot tell from its own numbers who
    // lost.
    remote().stats->SetStatValue(0, Health, -1, true);
    local().stats->SetStatValue(0, Health, -1, true);
    Step(3);
    // For a guest whose village has fallen the master waits for the guest's own report, so three
    // frames later the match is still open.
    EXPECT_FALSE(session().isGameEnded);

    service->ReportCall(opponent, calls::HandleGameOver, remoteID, 2);
    Step(2);
    EXPECT_TRUE(session().isGameEnded);
    // The guest named itself as the loser, which settles it for the master although its village is
    // down too.
    EXPECT_EQ(PlayerManager::GetWinnerID(), localID);
}

TEST_F(OnlineMatchTest, AGuestThatWithholdsItsDefeatLosesOnceItsReportIsOverdue) {
    StartOnlineBattle(true);
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
    remote().stats->SetStatValue(0, Health, -1, true);
    // One second short of the grace period, the guest may still report by itself. The two seconds
    // stepped next lead one second beyond it.
    StepSeconds(PlayerClientController::opponentReportGrace - 1);
    EXPECT_FALSE(session().isGameEnded);

    StepSeconds(2);
    EXPECT_TRUE(session().isGameEnded);
    EXPECT_EQ(PlayerManager::GetWinnerID(), localID);
    const std::vector<RoomCall> sent = service->SentCalls(calls::HandleGameOver);
    // The master has to tell the guest of the result exactly once, not again in the frames after
    // the deadline.
    ASSERT_EQ(sent.size(), 1u);
    // The arguments of a recorded call are variants. Numbers of any type become an int and
    // everything else becomes -1, so the comparison does not depend on the type that the id was
    // packed as.
    const auto number = [](const auto& value) -> int {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
            return static_cast<int>(value);
        }
        return -1;
    };
    EXPECT_EQ(std::visit(number, sent[0].arguments.at(0)), remoteID) << "the guest's loss";
}

TEST_F(OnlineMatchTest, TheWaitForAFallenGuestsReportStandsStillWhileTheLinkIsSilent) {
    StartOnlineBattle(true);
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
    remote().stats->SetStatValue(0, Health, -1, true);
    // Uses up one second of the grace period before the link goes silent.
    StepSeconds(1);
    // A guest whose link drops has its report held up with it: the silence gives it no less time.
    isOpponentBeating = false;
    ASSERT_TRUE(StepUntil([] { return session().isPaused; }));
    // Twice the grace period passes in silence. If the wait ran on, the guest would have lost as
    // soon as the link came back.
    StepSeconds(2 * PlayerClientController::opponentReportGrace);
    isOpponentBeating = true;
    ASSERT_TRUE(StepUntil([] { return !session().isPaused; }));
    Step(2);
    EXPECT_FALSE(session().isGameEnded);

    // One second was already used before the silence, so a full grace period from here is more
    // than what was left.
    StepSeconds(PlayerClientController::opponentReportGrace);
    EXPECT_TRUE(session().isGameEnded);
    EXPECT_EQ(PlayerManager::GetWinnerID(), localID);
}

TEST_F(OnlineMatchTest, AGuestTakesTheMastersWordForItsLossOnlyOnceItsVillageHasFallen) {
    StartOnlineBattle(false);
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
    // The village still stands, so the master's word alone does not make this peer lose.
    EXPECT_FALSE(Passes(calls::HandleGameOver, localID, 2));
    EXPECT_FALSE(session().isGameEnded);

    // From here on this peer sees its own defeat, and the same report that was refused above is
    // accepted.
    local().stats->SetStatValue(0, Health, -1, true);
    EXPECT_FALSE(Passes(calls::HandleGameOver, localID, 4)) << "a surrender is the guest's own";
    EXPECT_TRUE(Passes(calls::HandleGameOver, localID, 2));
    EXPECT_TRUE(session().isGameEnded);
    EXPECT_EQ(PlayerManager::GetWinnerID(), remoteID);
}

TEST_F(OnlineMatchTest, AMastersReportOfTheLossAfterTheEndIsTakenOnlyWhenItAgreesWithIt) {
    StartOnlineBattle(false);
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
    // The surrender ends the match at once on this side, with the local player as the loser.
    session().Surrender();
    // Sent before the surrender reached the master; this peer no longer lowers its own village.
    service->ReportCall(opponent, calls::SetStatValue, localID, -1, Health, -1, true);
    // This names the same loser as the surrender did, so it counts as agreement and is not
    // dropped.
    service->ReportCall(opponent, calls::HandleGameOver, localID, 2);
    Step(2);
    // Zero covers both calls: the late change of the village's health is let through without a
    // drop as well.
    EXPECT_EQ(RoomClient::instance().droppedCalls(), 0);
    EXPECT_EQ(PlayerManager::GetWinnerID(), remoteID);
}

TEST_F(OnlineMatchTest, AGuestThatWonIsNotToldAfterwardsThatItLost) {
    StartOnlineBattle(false);
    ASSERT_TRUE(StepUntil([] { return session().isInSession; }));
    // The master reports its own loss, which makes this peer the winner.
    service->ReportCall(opponent, calls::HandleGameOver, remoteID, 2);
    Step();
    ASSERT_EQ(PlayerManager::GetWinnerID(), localID);
    // The report contradicts a result that already stands, so it is dropped and the winner stays
    // the same.
    EXPECT_FALSE(Passes(calls::HandleGameOver, localID, 2));
    EXPECT_EQ(PlayerManager::GetWinnerID(), localID);
}

TEST_F(OnlineMatchTest, ANewMasterDoesNotRepeatTheFirstDeal) {
    const int grunt = UnitKind("Grunt").ID;
    const int ancient = InterfaceStaticData::GetAncientUnits(false).at(0)->ID;
    // The ancient unit is part of this peer's settings but is left out of the deck that the master
    // sends below. It would turn up in the deck only if the cards were dealt again from the
    // settings.
    localSettings.ancientUnit = ancient;
    StartOnlineBattle(false);
    service->ReportCall(opponent, calls::FillDeck, localID, OrbType::Unit, IntArray{grunt});
    service->ReportCall(opponent, calls::MoveOrbFromDeckToHand, localID, OrbType::Unit, grunt, 0, 0,
                        0);
    // The master goes after dealing a single orb, and the role passes to this peer in the middle
    // of the deal.
    service->Report(room_report::PeerLeft{remoteID, localID});
    Step();

    const OrbPool& units = *local().orbManager->GetOrbPool(OrbType::Unit);
    // The old master did not fill this slot. The new one has to go on from there with a regular
    // draw, which is ready one unit cooldown from now and not at once.
    ASSERT_TRUE(units.hand[1]);
    EXPECT_NEAR(units.hand[1]->readyTime, TimeManager::networkTime() + tuning().unitOrbCoolDown,
                0.05);
    EXPECT_EQ(std::ranges::count(units.deck, ancient, &Orb::orbID), 0);
}

TEST_F(OnlineMatchTest, ACannonSpellPassesOverACannonThatDoesNotExist) {
    StartOnlineBattle(true);
    // The first letter is left out so that the text fits both Cannon and cannon.
    ExpectError("annon");
    // The missing cannon comes first in the list, so skipping it must not end the spell before it
    // reaches cannon 1.
    SpellNetworkController::instance()->AffectDestructibles(localID, SpellNamed("CaptureTower").ID,
                                                            {9, 1}, TimeManager::networkTime());
    // The spell takes effect only after the cast time; the extra tenth leaves room for the frame
    // in which it lands.
    StepSeconds(tuning().minimumSpellCastTime + 0.1);
    EXPECT_EQ(service->SentCalls(calls::SetOwner).size(), 1u);
}

TEST_F(OnlineMatchTest, OnlyAnUnbrokenBadPingEndsTheMatch) {
    StartOnlineBattle(true);
    // A ping of 351 is bad and 350 is not. Nine bad seconds, a tenth of a good one and nine more
    // bad seconds add up to 18, but no stretch is long enough to end the match.
    for (const auto& [ping, seconds] : {std::pair{351, 9.0}, {350, 0.1}, {351, 9.0}}) {
        service->roundTrip = ping;
        StepSeconds(seconds);
        ASSERT_FALSE(session().isGameEnded);
    }
    // Now the last stretch is 9 + 1.2 = 10.2 seconds without a break, and the match ends.
    StepSeconds(1.2);
    EXPECT_TRUE(session().isGameEnded);
}

TEST_F(OnlineMatchTest, ARoomLostDuringASilenceEndsInTheDialogAlone) {
    bool hasReturned = false;
    InGameEvents::ReturnToMainMenu().Connect([&] { hasReturned = true; });
    StartOnlineBattle(true);
    isOpponentBeating = false;
    // The waiting screen is up before the connection goes, which sets the two notices against each
    // other.
    ASSERT_TRUE(StepUntil([] { return session().isPaused; }));

    service->Report(room_report::ConnectionLost{});
    Step(2);
    EXPECT_TRUE(session().isGameEnded);
    // The battle stays frozen behind the dialog. Time runs again when the player closes it, as the
    // end of the test checks.
    EXPECT_EQ(Time::timeScale(), 0);
    const UIGameController& hud = *UIGameController::instance();
    EXPECT_TRUE(hud.dialogBoxController->isOpen());
    EXPECT_FALSE(hud.attemptToReconnectToPlayerScreen->activeSelf());

    // The button both sends the player back to the menu and sets the time scale to 1; without the
    // second the menu would inherit a stopped clock.
    hud.dialogBoxController->OnDialogButtonClick(0);
    EXPECT_TRUE(hasReturned);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(OnlineMatchTest, ARoomLostWhileLoadingTakesTheSessionDownQuietly) {
    // The connection goes before the opponent has announced itself, so there is no battle yet
    // whose end could be shown.
    JoinOnlineRoom(true).Report(room_report::ConnectionLost{});
    Step(5);
    EXPECT_FALSE(FindComponent<GameSceneController>());
}

TEST_F(OnlineMatchTest, TheGuestFollowsTheMastersPausedTime) {
    StartOnlineBattle(false);
    const double before = TimeManager::networkTime();
    // The master cannot have been paused for longer than the clock has run.
    const double paused = before / 2;
    ASSERT_TRUE(Passes(calls::SetPausedTime, paused));
    // The time that the master was paused is taken off this peer's clock: with 20 seconds on it
    // and 10 paused, it would show 10.
    EXPECT_NEAR(TimeManager::networkTime(), before - paused, 0.1);
    StepSeconds(6);
    // The guest takes the value over and does not pass one on itself; that call comes from the
    // master.
    EXPECT_TRUE(service->SentCalls(calls::SetPausedTime).empty());
}

TEST_F(OnlineMatchTest, SettingsThatNameUnknownThingsAreDropped) {
    ExpectError("Dropped the call");
    AllowError("");
    JoinOnlineRoom(true);
    // Four copies of good settings, each spoiled in a single field, so every entry has just one
    // reason to be dropped.
    std::vector<PlayerGameSettings> bad(4, remoteSettings);
    bad[0].gorathID = 999;
    bad[1].units.push_back(999);
    bad[2].spells.push_back(-1);
    bad[3].ancientUnit = -2;
    // A village that the relay would not have paired with this one's, or amounts below nothing.
    const auto with = [&](auto field, int value) {
        // Starts from the good settings again for every field, so faults do not add up from one
        // case to the next.
        PlayerGameSettings settings = remoteSettings;
        settings.*field = value;
        bad.push_back(settings);
    };
    with(&PlayerGameSettings::startingHealth, 1'000'000);
    // The first value outside the permitted band: with 50 health and a difference of 5, 45 would
    // still do and 44 does not.
    with(&PlayerGameSettings::startingHealth,
         localSettings.startingHealth - tuning().maxDifferenceInHP - 1);
    with(&PlayerGameSettings::maxMana, -1);
    with(&PlayerGameSettings::maxManaBundles, -1);
    with(&PlayerGameSettings::maxGorathPowers, -1);
    with(&PlayerGameSettings::numManaBundles, -3);
    with(&PlayerGameSettings::numGorathPowers, -3);
    for (const PlayerGameSettings& settings : bad)
        AnnounceOpponent(settings, Guid::Empty.ToString());
    // Here the settings are good and the match id is not a valid one, which is reason enough to
    // drop the call.
    AnnounceOpponent(remoteSettings, "no id");
    Step();
    // The local player alone. Had any of the announcements been accepted, there would be two.
    EXPECT_EQ(PlayerManager::instance()->playerList.size(), 1u);
}

TEST_F(OnlineMatchTest, TheMatchKeepsTheMastersIdWhateverTheGuestAnnounces) {
    JoinOnlineRoom(true);
    // The master gives the match its id before anyone else has come in, so there is a value to
    // defend.
    const Guid own = session().gameID;
    ASSERT_NE(own, Guid::Empty);
    AnnounceOpponent(remoteSettings, Guid::NewGuid().ToString());
    // The guest is accepted as a player although it sent an id of its own. The id is ignored, not
    // a reason to drop the call.
    ASSERT_TRUE(StepUntil([] { return PlayerManager::instance()->playerList.size() == 2; }));
    EXPECT_EQ(session().gameID, own);
}

TEST_F(OnlineMatchTest, AGuestDecidesNothingThatItsPlaysDoNotPayFor) {
    StartOnlineBattle(true);
    // The units are placed directly on this peer, without a play by the guest that could warrant
    // anything about them.
    const int own = AddUnit(remoteID, "Grunt", 0, 5).networkID();
    const int theirs = AddUnit(localID, "Grunt", 1, 5).networkID();
    const int ancient = InterfaceStaticData::GetAncientUnits(false).at(0)->ID;
    const int grunt = UnitKind("Grunt").ID;
    const double now = TimeManager::networkTime();

    // What a guest may say freely: its own emotes, mana spent and its own village losing health.
    // These calls leave it at 1 mana and 40 health, and the refusals below count from there.
    EXPECT_TRUE(Passes(calls::SendEmote, remoteID, 0));
    EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, 1, Mana, -1, true));
    EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, 40, Health, -1, true));

    // The label comes first and the rest goes to Passes unchanged, so a failure names the rule
    // that was broken.
    const auto refused = [&](const char* what, auto&&... call) {
        EXPECT_FALSE(Passes(call...)) << what;
    };
    refused("another's emote", calls::SendEmote, localID, 0);
    refused("an emote that does not exist", calls::SendEmote, remoteID, 250);
    refused("the master's village", calls::SetStatValue, localID, 1, Health, 1, true);
    // The guest stands at 40 since the accepted call above, so 45 would be a gain.
    refused("its own village healed", calls::SetStatValue, remoteID, 45, Health, -1, true);
    refused("the master's mana", calls::SetStatValue, localID, 0, Mana, -1, true);
    refused("mana out of nowhere", calls::SetStatValue, remoteID, 99, Mana, -1, true);
    // Two points above the 1 that the guest has left, with hardly any time gone by in which to
    // regain them.
    refused("mana faster than it comes", calls::SetStatValue, remoteID, 3, Mana, -1, true);
    refused("a charge gained", calls::SetStatValue, remoteID, 3, ManaPotion, -1, true);
    refused("the master's loss", calls::HandleGameOver, localID, 2);
    refused("its own win", calls::HandleGameOver, remoteID, 1);
    refused("a unit for the master", calls::AddUnit, 200, localID, grunt, 0, now, 0.f,
            MixedArray{});
    refused("an ancient for nothing", calls::AddUnit, 200, remoteID, ancient, 0, now, 0.f,
            MixedArray{});
    refused("a unit orb never played", calls::QueueUnit, remoteID, ancient, 0, now);
    refused("a spell orb never played", calls::QueueSpell, remoteID, SpellNamed("Fireball").ID, 0,
            now);
    refused("a spell never queued", calls::AffectDestructibles, remoteID, SpellNamed("Hex").ID,
            ByteArray{static_cast<Byte>(theirs)}, now);
    refused("the master's unit moved", calls::SetLane, theirs, 2, 0.f);
    refused("a cannon neutralised", calls::NeutralizeCannon, 0);
    refused("a cannon taken by a spell", calls::SetOwner, 0, remoteID, true);
    refused("a cannon taken", calls::SetOwner, 1, remoteID, false);
    refused("a unit hurt", calls::ChangeHealth, 0, own, 100);
    refused("a unit taken out", calls::RemoveMinion, theirs, false);
    refused("a unit killed", calls::RemoveMinion, own, true);
    refused("an ability fired", calls::QueueAbility, own, 0, ByteArray{});
    EXPECT_FALSE(session().isGameEnded);
    // The calls were not only counted as dropped but left nothing behind: the village has its full
    // health and both units are still there.
    EXPECT_EQ(Stat(local(), Health), 50);
    EXPECT_EQ(UnitManager::instance()->allActiveUnits.size(), 2u);
}

TEST_F(OnlineMatchTest, AGuestsPlaysAndSpellsBringWhatFollowsFromThem) {
    // Set before the battle starts, because the guest's spell orbs come from these settings and
    // both kinds have to be in its hand.
    remoteSettings.spells = {SpellNamed("Hex").ID, SpellNamed("Evacuate").ID};
    StartOnlineBattle(true);
    UnitController& victim = AddUnit(localID, "Grunt", 0, 5);
    const int victimID = victim.networkID();
    OrbPool& spells = *remote().orbManager->GetOrbPool(OrbType::Spell);
    // Waits until every slot is filled and its cooldown is over, so that no refusal below is due
    // to an orb that was not ready.
    ASSERT_TRUE(StepUntil([&] {
        return std::ranges::all_of(spells.hand, [](const auto& orb) {
            return orb && orb->readyTime < TimeManager::networkTime();
        });
    }));

    // Plays the spell orb of that kind as the guest does: the play, its payment and its queueing.
    const auto play = [&](std::string_view name, int laneID) {
        const int spellID = SpellNamed(name).ID;
        // An empty slot yields -1, which is no spell's id, so the search passes over it.
        const auto slot = std::ranges::find(
            spells.hand, spellID, [](const auto& orb) { return orb ? orb->orbID() : -1; });
        SetStat(remote(), Mana, 10);
        const int cost = (*slot)->GetOrbCost();
        const double time = TimeManager::networkTime();
        EXPECT_TRUE(Passes(calls::ActivateOrb, remoteID, slot - spells.hand.begin(), OrbType::Spell,
                           spellID, laneID, time));
        // An orb that was played but not paid for does not allow the spell yet. After the payment
        // the same call passes once, and the repetition is refused.
        EXPECT_FALSE(Passes(calls::QueueSpell, remoteID, spellID, laneID, time)) << "unpaid";
        EXPECT_TRUE(
            Passes(calls::SetStatValue, remoteID, Stat(remote(), Mana) - cost, Mana, laneID, true));
        EXPECT_TRUE(Passes(calls::QueueSpell, remoteID, spellID, laneID, time));
        EXPECT_FALSE(Passes(calls::QueueSpell, remoteID, spellID, laneID, time)) << "queued twice";
        // The caller needs the time as well, because the later effects of the spell are reported
        // with the time at which it was queued.
        return std::pair{spellID, time};
    };

    const auto [hex, hexTime] = play("Hex", 0);
    const ByteArray struck{static_cast<Byte>(victimID)};
    EXPECT_TRUE(Passes(calls::AffectDestructibles, remoteID, hex, struck, hexTime));
    // One cast strikes once; the same report again is no longer covered.
    EXPECT_FALSE(Passes(calls::AffectDestructibles, remoteID, hex, struck, hexTime));
    // Reads what Hex turns its victim into from the game data. Casting to references throws if the
    // first effect is of another kind, so a change of the data fails the test instead of comparing
    // a wrong id.
    const int sheep = dynamic_cast<const SpellEffectTransform&>(
                          *dynamic_cast<const UnitSpellData&>(SpellNamed("Hex")).effects.at(0))
                          .unit.orbID;
    const int grunt = UnitKind("Grunt").ID;
    const double now = TimeManager::networkTime();
    // This call and the next two each differ from the accepted one below in one value: the
    // position, the lane or the kind of unit.
    EXPECT_FALSE(Passes(calls::AddUnit, 201, localID, sheep, 0, now, 1e30f, MixedArray{}));
    EXPECT_FALSE(Passes(calls::AddUnit, 201, localID, sheep, 1, now, victim.laneT, MixedArray{}));
    EXPECT_FALSE(Passes(calls::AddUnit, 201, localID, grunt, 0, now, victim.laneT, MixedArray{}));
    // The victim may go only after its replacement has come, so the order of the two calls
    // matters.
    EXPECT_FALSE(Passes(calls::RemoveMinion, victimID, false)) << "before its replacement";
    EXPECT_TRUE(Passes(calls::AddUnit, 201, localID, sheep, 0, now, victim.laneT, MixedArray{}));
    // One victim is worth one replacement, even under a new network id.
    EXPECT_FALSE(Passes(calls::AddUnit, 202, localID, sheep, 0, now, victim.laneT, MixedArray{}));
    EXPECT_TRUE(Passes(calls::RemoveMinion, victimID, false));

    // The second spell is tested on a lane of its own, away from the sheep.
    UnitController& evacuee = AddUnit(localID, "Grunt", 1, 8);
    const auto [evacuate, evacuateTime] = play("Evacuate", 1);
    EXPECT_TRUE(Passes(calls::AffectDestructibles, remoteID, evacuate,
                       ByteArray{static_cast<Byte>(evacuee.networkID())}, evacuateTime));
    EXPECT_FALSE(Passes(calls::SetLane, evacuee.networkID(), 1, 0.f)) << "the same lane";
    EXPECT_FALSE(Passes(calls::SetLane, evacuee.networkID(), 2, 8.f)) << "not to the start";
    // The permitted move goes to another lane and to its start. The two refusals before it did not
    // use it up; this call does, as the next line shows.
    EXPECT_TRUE(Passes(calls::SetLane, evacuee.networkID(), 2, 0.f));
    EXPECT_FALSE(Passes(calls::SetLane, evacuee.networkID(), 0, 0.f)) << "moved twice";
}

TEST_F(OnlineMatchTest, AGuestsChargesBringTheirMana) {
    tuning().manaRegenTime = 2;
    // The cooldowns between charges are held to below.
    tuning().manaPotionCoolDown = tuning().gorathPowerCoolDown = 0;
    // A multiplier of 1 at both ends makes the interval exactly two seconds, whatever the
    // difficulty.
    for (AIProfileData& profile : tuning().aiProfiles) profile.manaTickerMultiplier = {1, 1};
    StartOnlineBattle(true);
    // Sets the starting point at 2 mana by way of a payment, which a guest may report at any time.
    ASSERT_TRUE(Passes(calls::SetStatValue, remoteID, 2, Mana, -1, true));
    StepSeconds(2.2);
    // After 2.2 seconds one point has come, so 3 is right and 5 is too much.
    EXPECT_FALSE(Passes(calls::SetStatValue, remoteID, 5, Mana, -1, true));
    EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, 3, Mana, -1, true));
    EXPECT_FALSE(Passes(calls::SetStatValue, remoteID, 5, Mana, -1, true)) << "too soon";
    // A point that came a little early is owed to the next interval.
    EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, 4, Mana, -1, true));
    StepSeconds(1.5);
    // 3.7 seconds after the payment, the points 3 and 4 have used up two intervals, and the third
    // is not yet due.
    EXPECT_FALSE(Passes(calls::SetStatValue, remoteID, 5, Mana, -1, true));
    // Points that a stalled link held back come together.
    StepSeconds(6);
    // By now about 9.7 seconds have passed since the payment, and the five points from 3 to 7 are
    // about as much as that time can bring at two seconds each.
    for (const int mana : {5, 6, 7})
        EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, mana, Mana, -1, true)) << mana;

    const int charges = Stat(remote(), ManaPotion);
    // Charges are spent one at a time; two at once is refused even though both would be the
    // guest's to spend.
    EXPECT_FALSE(Passes(calls::SetStatValue, remoteID, charges - 2, ManaPotion, -1, true));
    EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, charges - 1, ManaPotion, -1, true));
    // The charge just spent entitles the guest to exactly this much mana. Once it is taken, one
    // point more is refused again.
    const int filled = Stat(remote(), Mana) + tuning().manaPotionEffect;
    EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, filled, Mana, -1, true));
    EXPECT_FALSE(Passes(calls::SetStatValue, remoteID, filled + 1, Mana, -1, true));

    // A hero power that was not paid for is not cast.
    const int power = remote().gorathData()->specialPower.orbID;
    const double now = TimeManager::networkTime();
    EXPECT_FALSE(Passes(calls::QueueSpell, remoteID, power, 0, now));
    // Spending a hero power charge is the payment that allows one cast.
    EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, Stat(remote(), GorathPower) - 1, GorathPower,
                       -1, true));
    // The refused lane does not use up the payment: the cast on lane 0 still passes afterwards,
    // and only its repetition is refused.
    EXPECT_FALSE(Passes(calls::QueueSpell, remoteID, power, 1, now)) << "on another lane";
    EXPECT_TRUE(Passes(calls::QueueSpell, remoteID, power, 0, now));
    EXPECT_FALSE(Passes(calls::QueueSpell, remoteID, power, 0, now));
}

TEST_F(OnlineMatchTest, AGuestSpendsAChargeOnlyOnceItsCooldownIsOver) {
    tuning().manaPotionCoolDown = 20;
    tuning().gorathPowerCoolDown = 30;
    StartOnlineBattle(true);
    const double start = TimeManager::networkTime();
    // What the guest says at the start, as it does after each use.
    const auto coolDown = [&](PlayerStatType charge) {
        // The call carries the time at which the charge will be ready again and not the length of
        // the cooldown.
        const double readyTime =
            TimeManager::networkTime() +
            (charge == ManaPotion ? tuning().manaPotionCoolDown : tuning().gorathPowerCoolDown);
        return charge == ManaPotion ? Passes(calls::CoolDownManaPoition, remoteID, readyTime, true)
                                    : Passes(calls::CoolDownGorathPower, remoteID, readyTime, true);
    };
    // Both cooldowns run from the start of the battle, so the first potion is due at 20 seconds
    // and the first hero power at 30.
    ASSERT_TRUE(coolDown(ManaPotion));
    ASSERT_TRUE(coolDown(GorathPower));

    // One attempt to spend a charge, with its time in seconds since the start and whether it
    // should be accepted.
    struct Use {
        double at;
        PlayerStatType charge;
        bool passes;
        const char* what;
    };
    // The times have to rise from row to row, because the loop can only step forward. The potion
    // used at 20.1 is ready again at 40.1, so 39 fails and 40.5 passes; the hero power used at
    // 30.1 is not ready before 60.1.
    const Use uses[] = {
        {0.1, ManaPotion, false, "at the start"},
        {0.2, GorathPower, false, "at the start"},
        {19, ManaPotion, false, "a second before the first is ready"},
        {20.1, ManaPotion, true, "once ready"},
        {20.2, ManaPotion, false, "the next a few frames later"},
        {25, GorathPower, false, "before the first is ready"},
        {30.1, GorathPower, true, "once ready"},
        {39, ManaPotion, false, "a second before its cooldown after the first is over"},
        {40.5, ManaPotion, true, "its cooldown after the first"},
        {45, GorathPower, false, "halfway through its cooldown"},
    };
    for (const Use& use : uses) {
        // Steps by what is still missing to the row's time. The calls take frames of their own,
        // which would add up if fixed distances were stepped.
        StepSeconds(start + use.at - TimeManager::networkTime());
        const int charges = Stat(remote(), use.charge);
        EXPECT_EQ(Passes(calls::SetStatValue, remoteID, charges - 1, use.charge, -1, true),
                  use.passes)
            << EnumName(use.charge) << " at " << use.at << " s: " << use.what;
        // Only an accepted use starts a new cooldown; after a refused one the old cooldown has to
        // stay as it was.
        if (use.passes) EXPECT_TRUE(coolDown(use.charge));
    }
    // Two potions and one hero power were accepted. The refused attempts in between have cost
    // nothing.
    EXPECT_EQ(Stat(remote(), ManaPotion), 0);
    EXPECT_EQ(Stat(remote(), GorathPower), 1);
}

TEST_F(OnlineMatchTest, AGuestsTimesLieNearTheMastersClock) {
    StartOnlineBattle(true);
    const OrbPool& units = *remote().orbManager->GetOrbPool(OrbType::Unit);
    // Orbs that were ready long before any of the times below, so that only the times decide.
    const auto readyLongAgo = [](const auto& orb) {
        return orb && orb->readyTime < TimeManager::networkTime() - 10;
    };
    ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(units.hand, readyLongAgo); }, 30));
    // A finite number far beyond any clock, so the range check itself has to catch it and not a
    // test for infinity.
    const double never = 1e300;
    const double lead = tuning().unitSpawnTime;
    const double potion = tuning().manaPotionCoolDown;

    // Hides the engine's Time class within this test, which therefore reads the clock from
    // TimeManager.
    struct Time {
        double offset;
        bool passes;
        const char* what;
    };
    // Offsets from the master's current time. A second ago is close enough and 7.3 seconds ago is
    // not; ahead of the clock a guest may be by half of the unit's spawn time, but not by a second
    // more than the whole.
    const Time times[] = {
        {-never, false, "the distant past"}, {never, false, "never"},
        {-7.3, false, "seconds ago"},        {lead + 1, false, "past a unit's lead"},
        {-1, true, "a moment ago"},          {lead / 2, true, "within a unit's lead"},
    };
    for (const Time& time : times) {
        const double now = TimeManager::networkTime();
        // The call names the time when the potion is ready again. Adding the cooldown to the
        // offset makes the row describe the moment of use.
        EXPECT_EQ(Passes(calls::CoolDownManaPoition, remoteID, now + time.offset + potion, true),
                  time.passes)
            << "a cooldown from " << time.what;
        // Looked up again in each round, because an accepted play changes the hand.
        const auto slot = std::ranges::find_if(units.hand, readyLongAgo);
        ASSERT_NE(slot, units.hand.end());
        EXPECT_EQ(Passes(calls::ActivateOrb, remoteID, slot - units.hand.begin(), OrbType::Unit,
                         (*slot)->orbID(), 0, now + time.offset),
                  time.passes)
            << "an orb played at " << time.what;
    }

    // Calls that a silence of the link held up arrive that much later.
    isOpponentBeating = false;
    StepSeconds(5);
    // Six seconds back: the five of the silence and one more, which would be fine on a live link.
    const double held = TimeManager::networkTime() - 6;
    isOpponentBeating = true;
    EXPECT_TRUE(Passes(calls::CoolDownManaPoition, remoteID, held + potion, true));
    StepSeconds(6);
    // The same time is now twelve seconds old and the link has been alive for the last six, so the
    // allowance for the silence is over.
    EXPECT_FALSE(Passes(calls::CoolDownManaPoition, remoteID, held + potion, true));
}

TEST_F(OnlineMatchTest, AGuestsClockRunsAheadUntilItHearsOfTheMastersSuspension) {
    StartOnlineBattle(true);
    const double potion = tuning().manaPotionCoolDown;
    StepSeconds(1);
    // Suspends and resumes the master, then runs one long frame of 30 seconds. The master takes
    // that time off its clock, while the guest's clock has counted it.
    world.NotifyPause(true);
    world.NotifyPause(false);
    Step(1, 30);
    // The guest's clock goes back only when the master tells it how long it was away.
    const auto guestTime = [] { return TimeManager::networkTime() + 30; };
    EXPECT_TRUE(Passes(calls::CoolDownManaPoition, remoteID, guestTime() + potion, true));
    StepSeconds(12);
    // Within these twelve seconds the master has told the guest of the pause. From then on a time
    // that is 30 seconds ahead is refused, and one on the corrected clock passes.
    EXPECT_FALSE(service->SentCalls(calls::SetPausedTime).empty());
    EXPECT_FALSE(Passes(calls::CoolDownManaPoition, remoteID, guestTime() + potion, true));
    EXPECT_TRUE(
        Passes(calls::CoolDownManaPoition, remoteID, TimeManager::networkTime() + potion, true));
}

TEST_F(OnlineMatchTest, APointRefusedForComingEarlyDoesNotCostTheGuestItsNextOrb) {
    tuning().manaRegenTime = 2;
    // Fixes the interval at two seconds, so that the points reported below are clearly early.
    for (AIProfileData& profile : tuning().aiProfiles) profile.manaTickerMultiplier = {1, 1};
    StartOnlineBattle(true);
    const OrbPool& units = *remote().orbManager->GetOrbPool(OrbType::Unit);
    ASSERT_TRUE(StepUntil(
        [&] { return units.hand[0] && units.hand[0]->readyTime < TimeManager::networkTime(); }));
    ASSERT_TRUE(Passes(calls::SetStatValue, remoteID, 5, Mana, -1, true));
    // One point may come a little early; the next one, reported right after it, is refused.
    ASSERT_TRUE(Passes(calls::SetStatValue, remoteID, 6, Mana, -1, true));
    // The guest holds 7 from here on, this peer 6.
    ASSERT_FALSE(Passes(calls::SetStatValue, remoteID, 7, Mana, -1, true));

    const Orb& orb = *units.hand[0];
    // The id and the cost are copied before the play, since the orb leaves the hand with it and
    // the reference must not be used after that.
    const int orbID = orb.orbID();
    const int cost = orb.GetOrbCost();
    const double time = TimeManager::networkTime();
    ASSERT_TRUE(Passes(calls::ActivateOrb, remoteID, 0, OrbType::Unit, orbID, 1, time));
    // The guest pays from the 7 it believes it has, and this peer knows of 6. For an orb that
    // costs 3 it reports 4 where this peer would expect 3, and that must still count as the
    // payment.
    EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, 7 - cost, Mana, 1, true));
    EXPECT_TRUE(Passes(calls::QueueUnit, remoteID, orbID, 1, time));
    // Both sides agree again: the guest's figure is taken over, the refused point included.
    EXPECT_EQ(Stat(remote(), Mana), 7 - cost);
}

TEST_F(OnlineMatchTest, ALongSilenceHoldsBackThePointsAGuestRegainedAfterLeavingAFullBar) {
    tuning().manaRegenTime = 2;
    for (AIProfileData& profile : tuning().aiProfiles) profile.manaTickerMultiplier = {1, 1};
    StartOnlineBattle(true);
    // The upper end of the mana range, so the payments below start from a full bar.
    const auto most = static_cast<int>(remote().stats->GetStat(Mana)->minMaxValue.y);
    SetStat(remote(), Mana, most);
    ASSERT_TRUE(Passes(calls::SetStatValue, remoteID, most, Mana, -1, true));
    // Early in the silence the guest paid, regained three points over six seconds, paid again and
    // regained three more; all of it arrives at once when the link comes back.
    isOpponentBeating = false;
    // Thirteen seconds of silence hold six full intervals of two seconds, enough for the six
    // points that are reported afterwards.
    StepSeconds(13);
    isOpponentBeating = true;
    Step(2);
    // The order is that of the guest's calls: down by three and back to the full bar in single
    // points, then down by four and up by three. The refill after the first payment must not be
    // lost because the bar was full when the silence began.
    for (const int mana :
         {most - 3, most - 2, most - 1, most, most - 4, most - 3, most - 2, most - 1})
        EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, mana, Mana, -1, true)) << mana;
    // Empties the bar, so that the four points claimed next would all have to be newly earned; the
    // six from the silence are already spent.
    ASSERT_TRUE(Passes(calls::SetStatValue, remoteID, 0, Mana, -1, true));
    EXPECT_FALSE(Passes(calls::SetStatValue, remoteID, 4, Mana, -1, true)) << "more than earned";
}

TEST_F(OnlineMatchTest, AGuestsSpellDamagesTheVillageByNoMoreThanItDoes) {
    StartOnlineBattle(true);
    const SpellData& boulder = SpellNamed("Boulder");
    const double now = TimeManager::networkTime();
    // Grants the warrant directly, as if the orb had been played and paid for, since only what
    // follows from the cast is tested here.
    remote().warrants->OnSpellQueued(boulder, now);
    EXPECT_TRUE(Passes(calls::RollOutSpell, remoteID, boulder.ID, 2, now));
    // The warrant covers one roll; the second with the same time is refused.
    EXPECT_FALSE(Passes(calls::RollOutSpell, remoteID, boulder.ID, 2, now));
    // The village has 50 health and the Boulder takes 2, so 47 is a point too much and 48 is
    // right. After that the damage is used up, and even a single further point is refused.
    EXPECT_FALSE(Passes(calls::SetStatValue, localID, 47, Health, 2, true));
    EXPECT_TRUE(Passes(calls::SetStatValue, localID, 48, Health, 2, true));
    EXPECT_FALSE(Passes(calls::SetStatValue, localID, 47, Health, 2, true));
    EXPECT_EQ(Stat(local(), Health), 48);
}

TEST_F(OnlineMatchTest, PositionsAndAmountsOutOfTheirRangeAreRefused) {
    StartOnlineBattle(false);
    const UnitController& unit = AddUnit(remoteID, "Grunt", 0, 5);
    const int id = unit.networkID();
    const int grunt = UnitKind("Grunt").ID;
    // The last position that counts as on the lane: a unit exactly here is accepted, and one unit
    // of distance further it is not.
    const float end = unit.lane()->maxDistance();
    const double now = TimeManager::networkTime();

    EXPECT_TRUE(Passes(calls::AddUnit, 201, remoteID, grunt, 0, now, end, MixedArray{}));
    EXPECT_TRUE(Passes(calls::SetLane, id, 1, 0.f));
    // Far outside, before the start and just past the end, each tried on adding, changing lanes
    // and moving.
    for (const float laneT : {1e30f, -5.f, end + 1}) {
        EXPECT_FALSE(Passes(calls::AddUnit, 202, remoteID, grunt, 0, now, laneT, MixedArray{}))
            << laneT;
        EXPECT_FALSE(Passes(calls::SetLane, id, 2, laneT)) << laneT;
        EXPECT_FALSE(Passes(calls::MoveUnit, id, laneT, 1.f)) << laneT;
    }
    EXPECT_FALSE(Passes(calls::ChangeState, id, UnitState::Move, 1e30f));
    EXPECT_FALSE(Passes(calls::MoveUnit, id, 1.f, -1.f));
    // Apart from the network id of 0, this is a call that would pass.
    EXPECT_FALSE(Passes(calls::AddUnit, 0, remoteID, grunt, 0, now, 0.f, MixedArray{}));
    // One point above the full health of 50.
    EXPECT_FALSE(Passes(calls::SetStatValue, localID, 51, Health, -1, true));
    EXPECT_FALSE(Passes(calls::SetStatValue, remoteID, -1, ManaPotion, -1, true));
    EXPECT_FALSE(Passes(calls::SetPausedTime, -1));
    // The master cannot have been away for longer than its clock has run, which rules out the huge
    // value as the negative one before it is ruled out.
    EXPECT_FALSE(Passes(calls::SetPausedTime, 1e12));
    // Health may be reported below zero, unlike the number of charges above, because the last blow
    // can do more damage than is left. It comes last, as it fells a village.
    EXPECT_TRUE(Passes(calls::SetStatValue, remoteID, -3, Health, 0, true)) << "a killing blow";
}

TEST_F(OnlineMatchTest, AGuestMayTapOnlyItsOwnUnits) {
    StartOnlineBattle(true);
    const int own = AddUnit(remoteID, "Scout", 0, 5).networkID();
    const int other = AddUnit(localID, "Scout", 2, 5).networkID();

    EXPECT_FALSE(Passes(calls::QueueAbility, other, 0, ByteArray{}));
    // The unit belongs to the guest here, but an ability at index 1 is refused; index 0 passes on
    // the next line.
    EXPECT_FALSE(Passes(calls::QueueAbility, own, 1, ByteArray{}));
    EXPECT_TRUE(Passes(calls::QueueAbility, own, 0, ByteArray{}));
}

TEST_F(OnlineMatchTest, EvenTheMastersValuesAreChecked) {
    StartOnlineBattle(false);
    const int fireball = SpellNamed("Fireball").ID;
    const int grunt = UnitKind("Grunt").ID;

    // These four show that the master may do more than a guest: it sets this peer's mana, fills
    // its deck and reports a spell's effect without a play before it.
    EXPECT_TRUE(Passes(calls::SetStatValue, localID, 3, Mana, -1, false));
    EXPECT_TRUE(Passes(calls::FillDeck, localID, OrbType::Unit, IntArray{grunt}));
    EXPECT_TRUE(Passes(calls::AffectDestructibles, remoteID, fireball, ByteArray{}, 0));
    // To pass the checks is not yet to end the game: the last line of the test still finds it
    // running.
    EXPECT_TRUE(Passes(calls::HandleGameOver, remoteID, 4));

    // From here on the sender has the right to make the call and a value in it is wrong: an
    // amount, a stat, a lane, a player, an orb, a slot, a spell or a time.
    EXPECT_FALSE(Passes(calls::SetStatValue, localID, 9, ManaPotion, -1, false));
    EXPECT_FALSE(Passes(calls::SetStatValue, remoteID, 1, None, -1, false));
    EXPECT_FALSE(Passes(calls::SetStatValue, remoteID, 1, Health, 3, false));
    EXPECT_FALSE(Passes(calls::SetStatValue, 9, 1, Health, -1, false));
    EXPECT_FALSE(Passes(calls::FillDeck, localID, OrbType::Unit, IntArray{999}));
    EXPECT_FALSE(Passes(calls::FillDeck, localID, 7, IntArray{}));
    // This call and the next two vary one position at a time, so the places in the deck and in the
    // hand are checked separately.
    EXPECT_FALSE(Passes(calls::MoveOrbFromDeckToHand, localID, OrbType::Unit, grunt, 1, 0, 0));
    EXPECT_FALSE(Passes(calls::MoveOrbFromDeckToHand, localID, OrbType::Unit, grunt, 0, 2, 0));
    EXPECT_FALSE(Passes(calls::MoveOrbFromDeckToHand, localID, OrbType::Unit, grunt, -1, 0, 0));
    EXPECT_FALSE(Passes(calls::DrawTutorialOrb, localID, OrbType::Unit, grunt, -1, 0));
    // The lanes used in these tests are 0 to 2, so 3 is the first number past them.
    EXPECT_FALSE(Passes(calls::ActivateOrb, remoteID, 0, OrbType::Unit, grunt, 3, 0));
    EXPECT_FALSE(Passes(calls::QueueSpell, remoteID, 200, 0, 0));
    EXPECT_FALSE(Passes(calls::RollOutSpell, remoteID, fireball, 0, 0));
    // Mud is a spell that exists, but not one that this call can carry out.
    EXPECT_FALSE(Passes(calls::LaneLaserSpell, remoteID, SpellNamed("Mud").ID, 0, 0));
    EXPECT_FALSE(Passes(calls::StartGameSession, 0));
    EXPECT_FALSE(session().isGameEnded);
}

TEST_F(OnlineMatchTest, EveryCallOfTheTableHasAHandlerInTheScene) {
    StartOnlineBattle(false);
    ExpectError("wrong arguments");
    for (const CallSignature* call : calls::all) {
        // Every call gets a single empty string as its arguments, which fits no signature. A call
        // that is known to the scene is therefore turned down for its arguments.
        service->Report(
            room_report::CallReceived{{std::string(call->name), {}, {std::string()}}, opponent});
    }
    Step();
    // One drop for each entry of the table, none accepted and none counted twice. The signed size
    // matches the type of the counter.
    EXPECT_EQ(RoomClient::instance().droppedCalls(), std::ssize(calls::all));
}

}  // namespace

}  // namespace gorath
