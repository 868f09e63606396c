/*
 * Arithmetic on four floats, passed and returned by value, with the same conventions as `Vector3`.
 * All four components count equally: `Dot`, the lengths and `normalized` include w. For a
 * homogeneous point, work on `xyz` where a length in space is wanted.
 */
#pragma once

#include <cmath>

#include "base/math/Math.h"
#include "base/math/Vector3.h"

namespace gorath {

/// Four numbers: a homogeneous point, a shader value or the borders of a rectangle.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    // Zero by default, unlike the w of a `Quaternion`, which starts at 1.
    float w = 0;

    static const Vector4 zero, one;

    // Indexes 0, 1 and 2 are x, y and z; any other index gives w.
    constexpr float& operator[](int axis) {
        return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w;
    }
    // Reads through a copy, so that only the overload above maps axes to fields.
    constexpr float operator[](int axis) const { return Vector4(*this)[axis]; }

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Of length 1, or zero when too short to have a direction.
    Vector4 normalized() const {
        const float length = magnitude();
        // Divides w along with the rest: (0, 0, 3, 4) has length 5 and becomes (0, 0, 0.6, 0.8).
        return length > 1e-5f ? *this / length : Vector4{};
    }

    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Multiplies matching components, unlike `Dot`, which adds the products up.
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        // Clamps t first, so 0.25 goes a quarter of the way and 2 stops at the end.
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }

    // The default w of 0 makes a homogeneous direction, which a translation matrix leaves alone.
    // Pass 1 for a point that should move with it.
    static constexpr Vector4 From(Vector3 v, float w = 0) { return {v.x, v.y, v.z, w}; }
    // Drops w without dividing by it, so a projected point needs its own division first.
    constexpr Vector3 xyz() const { return {x, y, z}; }

    friend constexpr bool operator==(Vector4, Vector4) = default;
    friend constexpr Vector4 operator+(Vector4 p, Vector4 q) {
        return {p.x + q.x, p.y + q.y, p.z + q.z, p.w + q.w};
    }
    friend constexpr Vector4 operator-(Vector4 p, Vector4 q) {
        return {p.x - q.x, p.y - q.y, p.z - q.z, p.w - q.w};
    }
    friend constexpr Vector4 operator-(Vector4 p) { return {-p.x, -p.y, -p.z, -p.w}; }
    friend constexpr Vector4 operator*(Vector4 p, float s) {
        return {p.x * s, p.y * s, p.z * s, p.w * s};
    }
    friend constexpr Vector4 operator*(float s, Vector4 p) { return p * s; }
    friend constexpr Vector4 operator/(Vector4 p, float s) {
        return {p.x / s, p.y / s, p.z / s, p.w / s};
    }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

}  // namespace gorath
