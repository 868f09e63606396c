/*
 * Watches the link during a session and leaves the room when it has gone bad. Each frame takes one
 * of two paths: an offline room fetches a web address at intervals, while an online one watches
 * the ping and sends heartbeats. Both paths feed one timestamp, the moment the other end was last
 * heard from, which the liveness and silence queries measure against. Online, silence alone does
 * not leave the room here; it is only reported through those queries, and a lasting high ping is
 * what ends the match.
 */
#include "battle/match/connection/ConnectionStatusController.h"

#include <algorithm>
#include <utility>

#include "app/OnlineSettingsValues.h"
#include "backend/analytics/GameEvents.h"
#include "base/reflect/Fields.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/TutorialRules.h"
#include "engine/scene/Time.h"
#include "engine/web/WebRequest.h"

namespace gorath {
namespace {

/// How long a silence of the link still counts once it has ended: the calls that it held back come
/// in a burst, and the last of them are handled a moment after the heartbeat that ended it.
constexpr double silenceMemory = 5;

void GiveUp(const char* reason) {
    GameEvents::LogRoomPlayerDisconnected(reason);
    GorathConnector::instance()->LeaveGame();
}

}  // namespace

GORATH_REGISTER(ConnectionStatusController);

void ConnectionStatusController::Awake() {
    const OnlineSettingsValues::Settings& settings = OnlineSettingsValues::current();
    sendInterval = settings.onlinePingInterval;
    offlineSendInterval = settings.offlinePingInterval;
    timeTolerance = settings.timeToleranceOnline;
    offlineTimeTolerance = settings.timeToleranceOffline;
    badPingLimit = static_cast<float>(settings.lowPingThreshold);
    maxAllowedBadPingTime = static_cast<float>(settings.maxAllowedLowPingTime);
    pingCheckURL = settings.pingCheckUrl;
    gsc = GameSceneController::instance();
    Handle(calls::ImAlive, &ConnectionStatusController::RemoteImAlive);
}

// Both conditions must hold: a recent sign of life and a ping below the limit. The ping counts in
// an offline room too.
bool ConnectionStatusController::isConnectionAlive() const {
    const RoomClient& room = RoomClient::instance();
    const float tolerance = room.offlineMode() ? offlineTimeTolerance : timeTolerance;
    return Time::realtimeSinceStartup() - lastTimeStatusReceived < tolerance &&
           static_cast<float>(room.ping()) < badPingLimit;
}

double ConnectionStatusController::secondsSinceLastStatus() const {
    return Time::realtimeSinceStartup() - lastTimeStatusReceived;
}

void ConnectionStatusController::OnGameStart() {
    MarkAlive();
}

// Combines the gap still open with those already ended, so the result does not drop the moment a
// heartbeat arrives.
double ConnectionStatusController::RecentSilence() const {
    // Before the first heartbeat there is nothing to measure a silence from.
    if (lastTimeStatusReceived == 0) return 0;
    double longest = secondsSinceLastStatus();
    const double since = Time::realtimeSinceStartup() - silenceMemory;
    for (const Silence& silence : silences) {
        // Old entries are removed only when a heartbeat arrives, so they are filtered again here.
        // With heartbeats at 100, 104 and 106, a call at 107 finds an open gap of 1 and ended gaps
        // of 4 and 2, and returns 4. The 4 counts until 109.
        if (silence.endedAt >= since) longest = std::max(longest, silence.seconds);
    }
    return longest;
}

void ConnectionStatusController::RemoteImAlive(int) {
    const double now = Time::realtimeSinceStartup();
    if (lastTimeStatusReceived > 0) {
        // Entries are appended in order of their end, so the expired ones are all at the front.
        while (!silences.empty() && silences.front().endedAt < now - silenceMemory)
            silences.pop_front();
        silences.push_back({now, now - lastTimeStatusReceived});
    }
    // Must come after the gap is recorded, since it overwrites the time the gap is measured from.
    MarkAlive();
}

void ConnectionStatusController::MarkAlive() {
    lastTimeStatusReceived = Time::realtimeSinceStartup();
}

void ConnectionStatusController::Update() {
    // Has to run before the next line: the length of the suspension is measured from the last
    // frame before it.
    if (std::exchange(wasSuspended, false)) CheckSuspension();
    lastUpdateTime = Time::realtimeSinceStartup();

    if (!gsc->isInSession || gsc->isGameEnded) return;
    if (RoomClient::instance().offlineMode()) return WatchInternet();
    WatchPing();
    SendHeartbeat();
}

void ConnectionStatusController::OnApplicationPause(bool paused) {
    // Real time moves only with the frames, so the length of the gap is known at the next one.
    if (!paused) wasSuspended = true;
}

void ConnectionStatusController::CheckSuspension() {
    const double gap = Time::realtimeSinceStartup() - lastUpdateTime;
    const RoomClient& room = RoomClient::instance();
    // Applies to offline rooms only, and a gap of exactly the tolerance already leaves. Tutorials
    // survive a suspension of any length.
    if (room.offlineMode() && room.isConnected() && gap >= offlineSuspendTimeTolerance &&
        !TutorialRules()) {
        GorathConnector::instance()->LeaveGame();
    }
}

void ConnectionStatusController::WatchInternet() {
    const double now = Time::realtimeSinceStartup();
    if (now < lastTimeStatusSend + offlineSendInterval) return;
    // Judged only once per interval, so leaving can lag behind the tolerance. With a tolerance of
    // 10 and an interval of 4, checks at 4 and 8 pass and the one at 12 gives up.
    if (!isConnectionAlive()) {
        GiveUp("Ai match_Game forced DC. health check failed for more than timeToleranceOffline");
    }
    StartTask(CoCheckInternet());
    lastTimeStatusSend = now;
}

Task ConnectionStatusController::CoCheckInternet() {
    if (!TutorialRules()) {
        const WebRequest request(pingCheckURL);
        while (!request.isDone()) co_await NextFrame();
        // A failed fetch leaves the timestamp alone, so repeated failures use up the offline
        // tolerance. A tutorial skips the fetch and counts as alive.
        if (!request.error().empty()) co_return;
    }
    MarkAlive();
}

void ConnectionStatusController::WatchPing() {
    if (static_cast<float>(RoomClient::instance().ping()) <= badPingLimit) {
        // One acceptable reading clears the total, so only an unbroken stretch of bad ping adds
        // up.
        accumulatedBadPingTime = 0;
        return;
    }
    // Unscaled time keeps the count running whatever the game's time scale is.
    accumulatedBadPingTime += Time::unscaledDeltaTime();
    if (accumulatedBadPingTime >= maxAllowedBadPingTime &&
        GorathConnector::instance()->state == GorathConnector::GorathConnectorState::PlayingGame) {
        GiveUp("Game forced DC.Ping too high for more than maxAllowedBadPingTime");
    }
}

void ConnectionStatusController::SendHeartbeat() {
    const double now = Time::realtimeSinceStartup();
    if (now < lastTimeStatusSend + sendInterval) return;
    // With nobody left to hear from, the peer keeps itself alive.
    const Ref<PlayerController> local = PlayerManager::GetLocalPlayer();
    const Ref<PlayerController> opponent = local ? local->opponent() : nullptr;
    const bool isAlone = opponent && opponent->isAI();
    RoomClient& room = RoomClient::instance();
    RPC(calls::ImAlive.name, isAlone ? CallTargets::All : calls::ImAlive.targets,
        calls::ImAlive.Pack(room.ping()));
    lastTimeStatusSend = now;
    // A paused session must not wait for the frame's own round of the room's traffic.
    if (gsc->isPaused) room.Dispatch();
}

}  // namespace gorath
