/*
 * Builds and evaluates curves of keyframes. `Evaluate` finds its segment by binary search, so the
 * keys must be in order of time, which `AddKey` preserves.
 */
#include "base/math/Curve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace gorath {

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.StraightenTangents();
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time`. At a key's own time the segment starting there
    // counts, and `span` below is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = next[-1];
    if (std::isinf(from.outTangent) || std::isinf(next->inTangent)) return from.value;
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite blend: the first term eases between the values, the second bends it to the
    // slopes and is zero at both keys. From 0 to 10 with flat slopes, t = 0.25 gives 10 * 0.0625 *
    // 2.5 = 1.5625.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

void Curve::AddKey(Keyframe key) {
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Keyframe::time), key);
}

void Curve::StraightenTangents() {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        const float slope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
        // The outer slopes of the first and last key stay as they were; `Evaluate` does not read
        // them.
        keys[i - 1].outTangent = keys[i].inTangent = slope;
    }
}

}  // namespace gorath
