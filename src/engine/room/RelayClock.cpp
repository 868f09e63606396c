/*
 * Turns query replies into an offset from local to relay time, aims for that of the quickest kept
 * trip and moves towards it at a limited rate.
 */
#include "engine/room/RelayClock.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gorath {
namespace {

constexpr std::size_t keptSamples = 16;
constexpr std::size_t roundTripSamples = 5;
/// Seconds of correction per second.
constexpr double slewRate = 0.05;

}  // namespace

void RelayClock::AddSample(double sentAt, double relayTime, double now) {
    // Sent at 10 and back at 10.2 with relay time 50.1, a reply gives a trip of 0.2 and an offset
    // of 50.1 - 10.1 = 40.
    const Sample sample{now - sentAt, relayTime - (sentAt + now) / 2};
    // Written as a negation so that NaN is refused too.
    if (!(sample.roundTrip >= 0) || !std::isfinite(sample.offset)) return;
    // Starts from the offset in effect now, before the target changes, so the time does not jump.
    offset = isSet() ? OffsetAt(now) : sample.offset;
    offsetTime = now;

    samples.push_back(sample);
    if (samples.size() > keptSamples) samples.pop_front();
    // The quickest trip had the least room for its two ways to differ.
    targetOffset = std::ranges::min(samples, {}, &Sample::roundTrip).offset;
}

double RelayClock::OffsetAt(double now) const {
    const double reach = std::max(0.0, now - offsetTime) * slewRate;
    return offset + std::clamp(targetOffset - offset, -reach, reach);
}

double RelayClock::roundTrip() const {
    std::vector<double> trips;
    for (auto it = samples.rbegin(); it != samples.rend() && trips.size() < roundTripSamples;
         ++it) {
        trips.push_back(it->roundTrip);
    }
    std::ranges::sort(trips);
    return trips.empty() ? 0 : trips[(trips.size() - 1) / 2];
}

}  // namespace gorath
