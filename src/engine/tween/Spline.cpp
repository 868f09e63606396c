/*
 * Walks a curve by length: the constructor measures it in short straight steps, and `Evaluate`
 * looks a distance up in that table to get the position for `At`.
 */
#include "engine/tween/Spline.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace gorath {
namespace {

constexpr std::size_t stepsPerSegment = 16;

}  // namespace

Spline::Spline(std::vector<Vector3> through) : points(std::move(through)), distances{0} {
    if (points.empty()) throw std::invalid_argument("A path needs a point");
    Vector3 last = points.front();
    // Entry i is the length at position i / 16, so three points give 33 entries and a single point
    // only the leading 0.
    for (std::size_t step = 1; step <= (points.size() - 1) * stepsPerSegment; ++step) {
        const Vector3 next = At(static_cast<float>(step) / stepsPerSegment);
        distances.push_back(distances.back() + Vector3::Distance(std::exchange(last, next), next));
    }
}

Vector3 Spline::Evaluate(float share) const {
    const float distance = Math::Clamp01(share) * distances.back();
    // The first entry strictly greater, so the two entries around the distance always differ. With
    // entries 0, 1, 3 and distance 2, the step is 1 and the position 1.5 / 16.
    const auto after = std::ranges::upper_bound(distances, distance);
    if (after == distances.end()) return points.back();
    const auto step = static_cast<float>(after - distances.begin() - 1);
    return At((step + Math::InverseLerp(after[-1], *after, distance)) / stepsPerSegment);
}

Vector3 Spline::At(float position) const {
    const int segment = Math::FloorToInt(position);
    const auto point = [&](int offset) {
        // Past either end the end point stands in for the missing neighbour.
        return points[static_cast<std::size_t>(
            std::clamp(segment + offset, 0, static_cast<int>(points.size()) - 1))];
    };
    const Vector3 a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = position - static_cast<float>(segment);
    return b + (c - a + (2 * a - 5 * b + 4 * c - d + (3 * (b - c) + d - a) * t) * t) * (t / 2);
}

}  // namespace gorath
