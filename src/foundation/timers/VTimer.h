#pragma once

#include "foundation/timers/VBaseTimer.h"

namespace gorath {

/// Counts unscaled frame time. What a frame overshoots is dropped.
class VTimer : public VBaseTimer {
public:
    using VBaseTimer::VBaseTimer;

    static void ExecuteWithDelay(float delay, Action<> action);

private:
    void BeginInterval() override { secondsLeft = interval; }
    void Tick(float deltaTime) override;

    double secondsLeft = 0;
};

}  // namespace gorath
