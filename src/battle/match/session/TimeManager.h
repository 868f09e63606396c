#pragma once

#include <deque>

#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

class GameSceneController;

/// The match clock, which both peers stamp and time every action with: the room service's time less
/// however long the master client's application was suspended.
class TimeManager : public NetworkSingleTon<TimeManager> {
public:
    /// Seconds. It advances once a frame; in a tutorial it is scaled time, so it can be paused.
    static double networkTime();

    void SetPausedTime(double seconds);
    /// On the master: how far the other peer's clock may still run ahead of this one, because it
    /// may not have heard yet how long this peer's application was suspended.
    double untoldPausedTime() const;

    double pausedTime = 0;

private:
    static constexpr float syncPausedTimeInterval = 5;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void RemoteSetPausedTime(double seconds);
    void Advance();
    bool IsSyncDue();

    double lastNetworkTime = 0;
    /// Real time at the last frame.
    double applicationPauseTimeStamp = 0;
    double lastSync = 0;
    struct Told {
        double sentAt;
        double pausedTime;
    };
    /// What this peer, as the master, has lately sent, with its unscaled send time.
    std::deque<Told> told;
    bool wasSuspended = false;
    Ref<GameSceneController> gsc;
};

}  // namespace gorath
