#pragma once

#include <deque>
#include <string>

#include "engine/scene/Task.h"
#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

class GameSceneController;

/// Tells the session whether the link is alive, and leaves the room when it stays bad.
///
/// Online that means heartbeats from the other peer and a low ping. Against the computer it means
/// that a web address can still be fetched.
class ConnectionStatusController : public NetworkSingleTon<ConnectionStatusController> {
public:
    bool isConnectionAlive() const;
    void OnGameStart();
    /// Real time since the other end was last heard from.
    double secondsSinceLastStatus() const;
    /// The longest the other peer has lately gone unheard: the gap since its last heartbeat, or a
    /// longer one that ended a few seconds ago. The link delivers in order, so its calls were held
    /// up behind the silence with the heartbeats and arrive that much later than they were sent.
    double RecentSilence() const;

private:
    /// The longest suspension, in seconds, that a computer match survives.
    static constexpr float offlineSuspendTimeTolerance = 10;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void CheckSuspension();
    void WatchInternet();
    Task CoCheckInternet();
    void WatchPing();
    void SendHeartbeat();
    void RemoteImAlive(int ping);
    void MarkAlive();

    // From the online settings. Times are in seconds, the ping in milliseconds.
    float sendInterval = 0;
    float offlineSendInterval = 0;
    float timeTolerance = 0;
    float offlineTimeTolerance = 0;
    float badPingLimit = 0;
    float maxAllowedBadPingTime = 10;
    std::string pingCheckURL;

    struct Silence {
        double endedAt;
        double seconds;
    };

    // Real time.
    double lastTimeStatusReceived = 0;
    /// Gaps between heartbeats that ended within the last few seconds.
    std::deque<Silence> silences;
    double lastTimeStatusSend = 0;
    double lastUpdateTime = 0;
    float accumulatedBadPingTime = 0;
    bool wasSuspended = false;
    Ref<GameSceneController> gsc;
};

}  // namespace gorath
