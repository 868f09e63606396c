#include "battle/match/session/TimeManager.h"

#include <algorithm>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/match/calls/CallChecks.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/TutorialRules.h"
#include "engine/scene/Time.h"

namespace gorath {
namespace {

/// After this long a paused time that the master sent has reached the other peer, also over a link
/// that stalled for a while on the way.
constexpr double tellingSeconds = 10;

}  // namespace

GORATH_REGISTER(TimeManager);

double TimeManager::networkTime() {
    if (TutorialRules()) return Time::preciseTime();
    const Ref<TimeManager> clock = instance();
    return clock ? clock->lastNetworkTime - clock->pausedTime : 0;
}

void TimeManager::SetPausedTime(double seconds) {
    const double now = Time::unscaledTime();
    told.push_back({now, seconds});
    // Keeps the newest of those that have surely arrived, and all that may not have.
    while (told.size() > 1 && told[1].sentAt <= now - tellingSeconds) told.pop_front();
    Send(calls::SetPausedTime, seconds);
}

double TimeManager::untoldPausedTime() const {
    const double since = Time::unscaledTime() - tellingSeconds;
    double heard = 0;
    for (const Told& each : told) {
        if (each.sentAt <= since) heard = each.pausedTime;
    }
    return std::max(0.0, pausedTime - heard);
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
