#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

/// Scalar helpers. Angles are in degrees unless a name says otherwise.
namespace gorath::Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Unlike `std::clamp`, well defined for `min > max`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between `a` and `b`, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring that never overshoots. `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

/// Wraps `t` into 0..length, also when it is negative.
float Repeat(float t, float length);
float PingPong(float t, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Rounds halves to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline double Round(double value) {
    return std::nearbyint(value);
}
double Round(double value, int decimals);

/// Conversions to integers saturate, and turn NaN into 0. `ToInt` and `ToLong` truncate.
int ToInt(double value);
std::int64_t ToLong(double value);
inline int RoundToInt(double value) {
    return ToInt(Round(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

}  // namespace gorath::Math
