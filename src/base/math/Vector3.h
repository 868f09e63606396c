/*
 * Arithmetic on points and directions in space, passed and returned by value. The short operations
 * are inline and build on one another: lengths on `Dot`, clamping on `normalized`, and
 * `ProjectOnPlane` on `Project`. The ones that need rotations or smoothing are only declared here
 * and live in the source file. Conversions to and from `Vector2` choose which axes survive.
 */
#pragma once

#include <cmath>

#include "base/math/Math.h"
#include "base/math/Vector2.h"

namespace gorath {

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Only declared here, since the type is incomplete inside its own body; the values follow the
    // struct.
    static const Vector3 zero, one, up, down, left, right, forward, back;

    // Index 0 is x and 1 is y; any other index gives z. The reference lets a loop over the axes
    // write to them, as `SmoothDamp` does.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    // Indexes a copy, so the mapping from axis to field is written once.
    constexpr float operator[](int axis) const { return Vector3(*this)[axis]; }

    // Cheaper than `magnitude`, and enough for comparing lengths, provided that the other side is
    // squared too.
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Of length 1, or zero when too short to have a direction.
    Vector3 normalized() const {
        const float length = magnitude();
        // The cut-off keeps rounding noise in a tiny vector from being blown up into a direction.
        // Callers can test for a missing direction by comparing the result with `zero`, as `Slerp`
        // does.
        return length > 1e-5f ? *this / length : Vector3{};
    }

    // Positive when the directions are less than 90 degrees apart, zero at a right angle, negative
    // beyond. For unit vectors it is the cosine of the angle.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
        // At a t of 1.5 this goes half as far again beyond `to`; a negative t goes back behind
        // `from`.
        return from + (to - from) * t;
    }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    // Taken axis by axis, so `Min` and `Max` of two opposite corners give the least and greatest
    // corners of their box.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    /// Within a hundred-thousandth of each other; `==` is exact.
    static constexpr bool Approximately(Vector3 a, Vector3 b) {
        // 1e-10 is the square of the tolerance, since the distance is compared without taking its
        // root.
        return (a - b).sqrMagnitude() < 1e-10f;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        // With a `maxLength` of 5, (6, 0, 8) has a squared length of 100 against 25 and becomes
        // (3, 0, 4). A vector within the limit comes back unchanged, bit for bit.
        return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const float distance = Distance(current, target);
        // The last step lands on `target` exactly, so a caller may use `==` to see that it has
        // arrived. Equal points are caught here too, before the division by distance.
        if (distance <= maxDistance || distance == 0) return target;
        return current + (target - current) / distance * maxDistance;
    }
    // Perpendicular to both, with a length of |a||b| times the sine between them, so parallel
    // vectors give zero. Order matters: `right` by `up` is `forward`, and swapping them gives
    // `back`.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// The unsigned angle between two directions, in degrees.
    static float Angle(Vector3 from, Vector3 to);
    // The part of `v` that lies along `onto`, which need not be a unit vector. A zero `onto` gives
    // zero.
    static Vector3 Project(Vector3 v, Vector3 onto);
    // What is left of `v` once its part along `normal` is taken away. A zero `normal` therefore
    // leaves `v` as it is.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
    /// Turns from one direction to the other while the length changes linearly.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    /// `Math::SmoothDamp` in space.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    static constexpr Vector3 From(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
    constexpr Vector2 xy() const { return {x, y}; }
    // Seen from above: z lands in the y of the result, so `From` does not undo this.
    constexpr Vector2 xz() const { return {x, z}; }
    // The three `With` methods return a changed copy and leave this vector alone.
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 p, Vector3 q) {
        return {p.x + q.x, p.y + q.y, p.z + q.z};
    }
    friend constexpr Vector3 operator-(Vector3 p, Vector3 q) {
        return {p.x - q.x, p.y - q.y, p.z - q.z};
    }
    friend constexpr Vector3 operator-(Vector3 p) { return {-p.x, -p.y, -p.z}; }
    friend constexpr Vector3 operator*(Vector3 p, float s) { return {p.x * s, p.y * s, p.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 p) { return p * s; }
    friend constexpr Vector3 operator/(Vector3 p, float s) { return {p.x / s, p.y / s, p.z / s}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
};

// Inline, so that every source file that includes this header shares one definition.
inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

}  // namespace gorath
