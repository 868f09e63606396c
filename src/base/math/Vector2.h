/*
 * Plane arithmetic on two floats, passed and returned by value. The compound assignments and the
 * mutable index change a vector in place; the other operations give a new one. Lengths and
 * distances come down to `Dot` through `sqrMagnitude`, and `ClampMagnitude` builds on
 * `normalized`, so a vector without a usable direction becomes zero there instead of being divided
 * by a zero length.
 */
#pragma once

#include <cmath>

#include "base/math/Math.h"

namespace gorath {

/// A point, direction or size in the plane; y is up.
struct Vector2 {
    float x = 0;
    float y = 0;

    // Only declared here: a constexpr member of type `Vector2` needs the complete type, so the
    // values follow the struct.
    static const Vector2 zero, one, up, down, left, right;

    // Index 0 is x; any other index gives y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    // Indexes a copy, so both overloads share one mapping from axis to field.
    constexpr float operator[](int axis) const { return Vector2(*this)[axis]; }

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Of length 1, or zero when too short to have a direction.
    Vector2 normalized() const {
        const float length = magnitude();
        return length > 1e-5f ? *this / length : Vector2{};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        // Holds t to 0..1, so the result stays between the end points; `LerpUnclamped` runs on
        // past them.
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    // Works on each axis alone, so the result may be neither argument: (1, 5) and (3, 2) give (1,
    // 2). `fmin` and `fmax` pass over a NaN when the other value is a number.
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    /// Within a hundred-thousandth of each other; `==` is exact.
    static constexpr bool Approximately(Vector2 a, Vector2 b) {
        // The limit is squared, 1e-5 * 1e-5, which spares the root and keeps this constexpr.
        return (a - b).sqrMagnitude() < 1e-10f;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        // Comparing squares means a root is taken only when the vector has to be shortened.
        return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
        const float distance = Distance(current, target);
        // Returning `target` itself prevents overshoot and rounding drift. The test for zero
        // guards the division below when `maxDistance` is negative.
        if (distance <= maxDistance || distance == 0) return target;
        // From (0, 0) towards (3, 4) with a `maxDistance` of 2, the distance is 5 and the step is
        // (1.2, 1.6).
        return current + (target - current) / distance * maxDistance;
    }

    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 p, Vector2 q) { return {p.x + q.x, p.y + q.y}; }
    friend constexpr Vector2 operator-(Vector2 p, Vector2 q) { return {p.x - q.x, p.y - q.y}; }
    friend constexpr Vector2 operator-(Vector2 p) { return {-p.x, -p.y}; }
    friend constexpr Vector2 operator*(Vector2 p, float s) { return {p.x * s, p.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 p) { return p * s; }
    friend constexpr Vector2 operator/(Vector2 p, float s) { return {p.x / s, p.y / s}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
};

inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

}  // namespace gorath
