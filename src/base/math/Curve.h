#pragma once

#include <vector>

namespace gorath {

/// A point of a curve, with the slopes at which the curve arrives and leaves.
/// An infinite slope makes a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A function of time: cubic segments between keys, level before the first and after the last.
struct Curve {
    /// In order of time.
    std::vector<Keyframe> keys;

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }

    void AddKey(Keyframe key);
    /// Sets every slope so that the keys are joined by straight lines.
    void StraightenTangents();

    bool operator==(const Curve&) const = default;
};

}  // namespace gorath
