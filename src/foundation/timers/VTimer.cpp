#include "foundation/timers/VTimer.h"

#include <list>

#include "engine/scene/World.h"

namespace gorath {
namespace {

/// The timers that nobody else owns.
struct LooseTimers : std::list<VTimer> {};

}  // namespace

void VTimer::ExecuteWithDelay(float delay, Action<> action) {
    LooseTimers& timers = World::Get<LooseTimers>();
    const auto timer = timers.emplace(timers.end(), delay, true);
    // First, so that the timer goes even when the action throws.
    timer->OnIntervalElapsed.Connect([&timers, timer] { timers.erase(timer); });
    timer->OnIntervalElapsed.Connect(std::move(action));
    timer->Start();
}

void VTimer::Tick(float deltaTime) {
    secondsLeft -= deltaTime;
    if (secondsLeft < 0 && Elapse()) BeginInterval();
}

}  // namespace gorath
