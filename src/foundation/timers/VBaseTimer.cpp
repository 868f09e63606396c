/*
 * Drives a timer from the updater's event. Holding the hub is what counts as running, so Start and
 * Stop change the hub and the connection together.
 */
#include "foundation/timers/VBaseTimer.h"

#include "foundation/timers/StaticUpdater.h"

namespace gorath {

void VBaseTimer::Start() {
    if (isRunning()) return;
    // Comes before the connection, so that the first tick finds the interval set up.
    BeginInterval();
    hub = StaticUpdater::instance();
    hub->OnUpdate.Connect(this, &VBaseTimer::TickIfRunning);
}

void VBaseTimer::Stop() {
    if (hub) hub->OnUpdate.DisconnectAll(this);
    hub = nullptr;
}

void VBaseTimer::TickIfRunning(float deltaTime) {
    if (isRunning()) Tick(deltaTime);
}

bool VBaseTimer::Elapse() {
    // A handler may destroy the timer. The reference is then null, and it is tested before any
    // member is touched again.
    const Ref<VBaseTimer> self = this;
    TriggerIntervalElapsed();
    if (self && singleShot) Stop();
    return self && isRunning();
}

}  // namespace gorath
