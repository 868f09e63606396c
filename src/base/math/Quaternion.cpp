/*
 * Makes rotations from angles, axes and directions, reads angles back and interpolates. A
 * quaternion and its negation are the same rotation, so `Angle` and the interpolations disregard
 * the sign and take the shorter way. The interpolations blend through `Mix`, which also normalizes
 * the result.
 */
#include "base/math/Quaternion.h"

#include <cmath>
#include <numbers>

namespace gorath {
namespace {

Quaternion Mix(Quaternion a, float aShare, Quaternion b, float bShare) {
    // A negative dot product means the signs disagree; flipping one share gives the shorter turn.
    if (Quaternion::Dot(a, b) < 0) bShare = -bShare;
    return Quaternion{a.x * aShare + b.x * bShare, a.y * aShare + b.y * bShare,
                      a.z * aShare + b.z * bShare, a.w * aShare + b.w * bShare}
        .normalized();
}

/// Degrees in 0..360, with rounding noise just below zero read as 0 rather than as 359.9999.
float WrappedDegrees(double radians) {
    const double degrees = radians * 180 / std::numbers::pi;
    // -90 becomes 270, while -0.00005 becomes 0.
    return static_cast<float>(degrees < -1e-4 ? degrees + 360 : degrees > 0 ? degrees : 0);
}

/// The rotation that takes the axes to an orthonormal basis.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Each candidate is the answer times one of its own components; take a well-conditioned one.
    if (r.x + u.y + f.z > 0)
        return Quaternion{u.z - f.y, f.x - r.z, r.y - u.x, 1 + r.x + u.y + f.z}.normalized();
    // From here on w may be close to zero, so the largest diagonal entry picks the largest of x, y
    // and z to build on.
    if (r.x >= u.y && r.x >= f.z)
        return Quaternion{1 + r.x - u.y - f.z, r.y + u.x, r.z + f.x, u.z - f.y}.normalized();
    if (u.y > f.z)
        return Quaternion{r.y + u.x, 1 + u.y - r.x - f.z, u.z + f.y, f.x - r.z}.normalized();
    return Quaternion{r.z + f.x, u.z + f.y, 1 + f.z - r.x - u.y, r.y - u.x}.normalized();
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const Vector3 half = degrees * (Math::Deg2Rad / 2);
    // The factors apply from right to left: first about z, then x, then y. `eulerAngles` undoes
    // exactly this order, so the two must change together.
    return Quaternion{0, std::sin(half.y), 0, std::cos(half.y)} *
           Quaternion{std::sin(half.x), 0, 0, std::cos(half.x)} *
           Quaternion{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.normalized();
    if (axis == Vector3::zero) return identity;
    const float half = degrees * (Math::Deg2Rad / 2);
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.normalized();
    if (forward == Vector3::zero) return identity;
    const Vector3 right = Vector3::Cross(up, forward).normalized();
    // With `up` parallel to `forward` there is no sideways direction, so the shortest turn from
    // the forward axis is used instead.
    if (right == Vector3::zero) return FromToRotation(Vector3::forward, forward);
    // The basis needs its own up vector, since `up` need not be at right angles to `forward`.
    return FromBasis(right, Vector3::Cross(forward, right), forward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.normalized();
    to = to.normalized();
    const float cosine = Vector3::Dot(from, to);
    // For nearly opposite directions the cross product and 1 + cosine both approach zero. A half
    // turn about an axis perpendicular to `from` does instead; the 0.9 test picks a reference axis
    // well away from `from` to derive it.
    if (cosine < -0.999999f) {
        const Vector3 axis =
            Vector3::ProjectOnPlane(std::abs(from.y) < 0.9f ? Vector3::up : Vector3::right, from);
        return AngleAxis(180, axis);
    }
    const Vector3 axis = Vector3::Cross(from, to);
    // Normalizing the sine part with 1 + cosine halves the angle: at 90 degrees, (1, 1) becomes
    // (0.707, 0.707), the sine and cosine of 45.
    return Quaternion{axis.x, axis.y, axis.z, 1 + cosine}.normalized();
}

Vector3 Quaternion::eulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double sinPitch = 2 * (qw * qx - qy * qz);
    const double sinRoll = 2 * (qx * qy + qw * qz);
    const double cosRoll = qw * qw - qx * qx + qy * qy - qz * qz;
    // Never negative, so pitch lies in -90..90 before wrapping. Angles of (100, 0, 0) therefore
    // come back as (80, 180, 180), the same rotation.
    const double cosPitch = std::hypot(sinRoll, cosRoll);
    const float pitch = WrappedDegrees(std::atan2(sinPitch, cosPitch));
    if (cosPitch < 1e-5) {
        // Straight up or down, yaw and roll share an axis: call it all yaw.
        const double yaw =
            std::atan2(2 * (qw * qy - qx * qz), qw * qw + qx * qx - qy * qy - qz * qz);
        return {pitch, WrappedDegrees(yaw), 0};
    }
    const double yaw = std::atan2(2 * (qx * qz + qw * qy), qw * qw - qx * qx - qy * qy + qz * qz);
    return {pitch, WrappedDegrees(yaw), WrappedDegrees(std::atan2(sinRoll, cosRoll))};
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : identity;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.inverse() * b;
    // `atan2` stays accurate for small angles, where an arccosine would not. The absolute w keeps
    // the result in 0..180.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.magnitude(), std::abs(turn.w)) *
           Math::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    t = Math::Clamp01(t);
    return Mix(from, 1 - t, to, t);
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    // The absolute value matches the sign flip in `Mix`, so the angle is that of the shorter way.
    const float cosine = std::abs(Dot(from, to));
    // For nearly equal rotations both sines below would approach zero, and linear shares are close
    // enough.
    if (cosine > 0.9995f) return Mix(from, 1 - t, to, t);
    const float angle = std::acos(cosine);
    // The usual division by the sine of `angle` is left out because `Mix` normalizes.
    return Mix(from, std::sin((1 - t) * angle), to, std::sin(t * angle));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3. The test for 0 prevents a division by
    // zero when the limit is negative.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace gorath
