#pragma once

#include "base/time/DateTime.h"
#include "foundation/timers/VBaseTimer.h"

namespace gorath {

/// Measures the wall clock, and so keeps its beat through a suspension or a long frame.
class VRealTimer : public VBaseTimer {
public:
    using VBaseTimer::VBaseTimer;

    virtual DateTime GetCurrentTime() const { return DateTime::UtcNow(); }

    /// Raises the event for every interval that was missed, instead of once a frame.
    bool multiTrigger = false;

private:
    void BeginInterval() override { startStamp = GetCurrentTime(); }
    void Tick(float deltaTime) override;

    DateTime startStamp;
};

/// The same on a server's clock.
class VSyncedRealTimer : public VRealTimer {
public:
    using VRealTimer::VRealTimer;

    void ReceiveSync(DateTime serverUtcNow) {
        serverTimeOffset = serverUtcNow - DateTime::UtcNow();
    }
    DateTime GetCurrentTime() const override { return DateTime::UtcNow() + serverTimeOffset; }
    /// Does nothing: the offset comes with `ReceiveSync`.
    void Sync() {}

private:
    TimeSpan serverTimeOffset;
};

}  // namespace gorath
