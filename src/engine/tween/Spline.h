#pragma once

#include <vector>

#include "base/math/Vector3.h"

namespace gorath {

/// A smooth path through points (Catmull-Rom), walked at an even pace.
class Spline {
public:
    /// Throws `std::invalid_argument` without a point.
    explicit Spline(std::vector<Vector3> points);

    /// The point after that share of the path's length, which is clamped to 0..1.
    Vector3 Evaluate(float share) const;

private:
    /// The point at a position counted in segments.
    Vector3 At(float position) const;

    std::vector<Vector3> points;
    /// The length walked after each of a fixed number of steps per segment.
    std::vector<float> distances;
};

}  // namespace gorath
