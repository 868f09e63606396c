#pragma once

#include <optional>

#include "base/math/Vector3.h"

namespace gorath {

/// A half-line. Distances along it are in lengths of `direction`, which is normally a unit vector.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    /// The distance to the plane through `point`, unless that is parallel or lies behind.
    constexpr std::optional<float> IntersectPlane(Vector3 normal, Vector3 point) const {
        const float approach = Vector3::Dot(direction, normal);
        if (approach == 0) return std::nullopt;
        const float distance = Vector3::Dot(point - origin, normal) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

}  // namespace gorath
