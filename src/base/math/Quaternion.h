#pragma once

#include "base/math/Vector3.h"

namespace gorath {

/// A rotation. Angles are in degrees; Euler angles turn about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion identity;

    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Points z along `forward`, with y as near `up` as can be. The identity for a zero `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each in 0..360.
    Vector3 eulerAngles() const;
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
    Quaternion normalized() const;

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Angle(Quaternion a, Quaternion b);
    /// Both take the shorter way round. `Lerp` is cheaper; `Slerp` turns at an even rate.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    friend constexpr bool operator==(Quaternion, Quaternion) = default;
    /// Turns by `b` first, then by `a`.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 axis{q.x, q.y, q.z};
        const Vector3 twice = Vector3::Cross(axis, v) * 2;
        return v + twice * q.w + Vector3::Cross(axis, twice);
    }
    constexpr Quaternion& operator*=(Quaternion other) { return *this = *this * other; }
};

inline constexpr Quaternion Quaternion::identity{};

}  // namespace gorath
