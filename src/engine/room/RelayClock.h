#pragma once

#include <deque>

namespace gorath {

/// Estimates the relay's time and the round trip from the replies to clock queries.
class RelayClock {
public:
    /// A query sent at local time `sentAt` came back at `now`, bearing `relayTime`.
    void AddSample(double sentAt, double relayTime, double now);

    bool isSet() const { return !samples.empty(); }
    /// Corrections are spread over time, so that this neither jumps nor runs backwards.
    double TimeAt(double now) const { return now + OffsetAt(now); }
    /// The median of the last few, so that one late reply does not pause a match.
    double roundTrip() const;

private:
    struct Sample {
        double roundTrip;
        double offset;
    };

    double OffsetAt(double now) const;

    std::deque<Sample> samples;
    double offset = 0;
    double offsetTime = 0;
    double targetOffset = 0;
};

}  // namespace gorath
