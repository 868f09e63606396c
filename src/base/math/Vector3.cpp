/*
 * Holds the `Vector3` operations that need trigonometry, rotations or per-axis smoothing.
 * `Quaternion.h` itself includes `Vector3.h`, so `Slerp` can use rotations here but not in that
 * header.
 */
#include "base/math/Vector3.h"

#include "base/math/Quaternion.h"

namespace gorath {

float Vector3::Angle(Vector3 from, Vector3 to) {
    // The two arguments are the sine and cosine scaled by both lengths, so neither vector need be
    // a unit: (1, 0, 0) and (0, 2, 0) give atan2(2, 0), or 90 degrees. Unlike an arc cosine this
    // stays accurate near 0 and 180.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Math::Rad2Deg;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onto) {
    const float scale = onto.sqrMagnitude();
    // Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) is 6 /
    // 4 of it, or (3, 0, 0).
    return scale > 0 ? onto * (Dot(v, onto) / scale) : zero;
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    // A vector too short to have a direction cannot be turned, so this case blends in a straight
    // line.
    if (from.normalized() == zero || to.normalized() == zero) return Lerp(from, to, t);
    // The empty braces are the identity, since w defaults to 1, so the turn starts from none at
    // all.
    const Quaternion turn = Quaternion::Slerp({}, Quaternion::FromToRotation(from, to), t);
    return turn * from.normalized() * Math::Lerp(from.magnitude(), to.magnitude(), t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The speed limit is applied to the whole offset at once, which keeps its direction; a limit
    // on each axis would bend the path. With a `maxSpeed` of 10 and a `smoothTime` of 0.5 the goal
    // is at most 5 away. It must be worked out before the loop overwrites `current`.
    const Vector3 goal =
        current + ClampMagnitude(target - current, maxSpeed * std::fmax(smoothTime, 1e-4f));
    for (int axis = 0; axis < 3; ++axis) {
        // The limit is already in `goal`, hence infinity here. `velocity` is updated in place, so
        // the caller must keep it from one call to the next.
        current[axis] = Math::SmoothDamp(current[axis], goal[axis], velocity[axis], smoothTime,
                                         Math::Infinity, deltaTime);
    }
    return current;
}

}  // namespace gorath
