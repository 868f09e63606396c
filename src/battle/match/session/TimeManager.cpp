#include "battle/match/session/TimeManager.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "battle/match/calls/CallChecks.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/TutorialRules.h"
#include "engine/scene/Time.h"

namespace gorath {

GORATH_REGISTER(TimeManager);

double TimeManager::networkTime() {
    if (TutorialRules()) return Time::preciseTime();
    const Ref<TimeManager> clock = instance();
    return clock ? clock->lastNetworkTime - clock->pausedTime : 0;
}

void TimeManager::SetPausedTime(double seconds) {
    Send(calls::SetPausedTime, seconds);
}

void TimeManager::RemoteSetPausedTime(double seconds) {
    // No more than the whole match could have been paused.
    if (IsFromPeer()) RequireRange(seconds, 0.0, lastNetworkTime, "more pause than time");
    pausedTime = seconds;
}

void TimeManager::Awake() {
    Handle(calls::SetPausedTime, &TimeManager::RemoteSetPausedTime);
}

void TimeManager::Update() {
    Advance();
    if (IsSyncDue()) {
        SetPausedTime(pausedTime);
        lastSync = Time::unscaledTime();
    }
}

void TimeManager::OnApplicationPause(bool paused) {
    // Real time moves only with the frames, so the length of the gap is known at the next one.
    if (!paused) wasSuspended = true;
}

void TimeManager::Advance() {
    const double now = Time::realtimeSinceStartup();
    const double elapsed = now - std::exchange(applicationPauseTimeStamp, now);
    const RoomClient& room = RoomClient::instance();
    // Once the room is gone, the clock runs on by itself for what is still on screen.
    const bool followsServer = room.isConnected() && !room.offlineMode();
    lastNetworkTime = followsServer ? room.serverTime() : lastNetworkTime + elapsed;
    if (std::exchange(wasSuspended, false) && PlayerManager::isServer()) pausedTime += elapsed;
}

bool TimeManager::IsSyncDue() {
    if (!PlayerManager::isServer()) return false;
    if (lastSync + syncPausedTimeInterval >= Time::unscaledTime()) return false;
    if (!gsc) gsc = FindComponent<GameSceneController>();
    return gsc && gsc->isInSession && !gsc->isPaused && !gsc->isGameEnded;
}

}  // namespace gorath
