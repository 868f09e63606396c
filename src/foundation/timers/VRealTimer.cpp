#include "foundation/timers/VRealTimer.h"

namespace gorath {

void VRealTimer::Tick(float) {
    const TimeSpan length = TimeSpan::FromSeconds(interval);
    const TimeSpan elapsed = GetCurrentTime() - startStamp;
    if (elapsed < length) return;

    // An interval of no length would have passed endlessly often.
    const std::int64_t passed = length > TimeSpan::Zero ? elapsed.ticks() / length.ticks() : 1;
    startStamp += TimeSpan(passed * length.ticks());
    for (std::int64_t left = multiTrigger ? passed : 1; left > 0; --left) {
        if (!Elapse()) return;
    }
}

}  // namespace gorath
