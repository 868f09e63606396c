#pragma once

#include <span>
#include <vector>

#include "base/math/Vector3.h"

namespace gorath {

/// Where an object has been lately.
class Track {
public:
    struct Sample {
        double time;
        Vector3 position;
    };

    /// Notes a position, and forgets what is not needed to look back `memory` seconds.
    void Record(double time, Vector3 position, float memory);
    void Clear() { recorded.clear(); }

    /// Oldest first.
    std::span<const Sample> samples() const { return recorded; }
    /// Between the samples, and at the nearest outside them. There must be at least one.
    Vector3 PositionAt(double time) const;

private:
    std::vector<Sample> recorded;
};

}  // namespace gorath
