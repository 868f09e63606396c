/*
 * Implements easing, smoothing over time, wrapping, angles, comparison and rounding for scalars.
 * The functions that blend or step angles rest on `DeltaAngle`, and that on `Repeat`.
 */
#include "base/math/Math.h"

#include <algorithm>

namespace gorath::Math {
namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast, which is undefined out of range. The largest 64-bit
    // integer becomes 2^63 as a double, one too many, so the upper test must include equality.
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    const float reach = maxSpeed * smoothTime;
    // Caps the distance the spring acts on, which limits its speed; `current - offset` below then
    // stands in for a far target.
    const float offset = Clamp(current - target, -reach, reach);
    const float drift = (velocity + omega * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    // A step that lands past the target ends on it, with no velocity left to carry on.
    const bool overshot = (target > current) == (next > target);
    velocity = overshot ? 0 : (velocity - omega * drift) * decay;
    return overshot ? target : next;
}

float Repeat(float t, float length) {
    // Flooring wraps negatives upward: -90 with length 360 gives -90 + 360 = 270. The clamp
    // catches rounding past either end.
    return length == 0 ? 0 : Clamp(t - std::floor(t / length) * length, 0, length);
}

float PingPong(float t, float length) {
    // For t = 7 and length 5, `Repeat` over 10 gives 7, and 5 - 2 = 3.
    return length - std::abs(Repeat(t, length * 2) - length);
}

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360);
    // From 10 to 350 the wrapped difference is 340, so the turn is -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

bool Approximately(float a, float b) {
    // The tiny absolute floor lets two zeros count as equal, where the relative tolerance is 0.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}

double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Ties go to even: 0.25 to one decimal is 2.5, then 2, then 0.2.
    return Round(value * scale) / scale;
}

int ToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t ToLong(double value) {
    return Saturate<std::int64_t>(value);
}

}  // namespace gorath::Math
