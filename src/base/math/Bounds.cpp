/*
 * Tests and reshapes axis-aligned boxes, one axis at a time.
 */
#include "base/math/Bounds.h"

#include <algorithm>
#include <cmath>

#include "base/math/Matrix4.h"

namespace gorath {

bool Bounds::Intersects(const Bounds& other) const {
    return std::abs(center.x - other.center.x) <= extents.x + other.extents.x &&
           std::abs(center.y - other.center.y) <= extents.y + other.extents.y &&
           std::abs(center.z - other.center.z) <= extents.z + other.extents.z;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // `enter` and `leave` bound the stretch of the ray that lies between the box's faces on the
    // axes seen so far; a hit needs a stretch that is not empty. Starting at 0 leaves out boxes
    // behind the origin.
    float enter = 0;
    float leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        // A ray parallel to these faces never crosses them, so it must start between them;
        // dividing by zero would give infinities or NaN.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > extents[axis]) return std::nullopt;
            continue;
        }
        const float a = (offset - extents[axis]) / ray.direction[axis];
        const float b = (offset + extents[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, min()), max());
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = MinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result{matrix.MultiplyPoint(center), {}};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 edge = matrix.columns[axis].xyz() * extents[axis];
        // Adding absolute values reaches the farthest corner: a square of half size 1 turned by 45
        // degrees gets 0.707 + 0.707 = 1.414.
        result.extents += Vector3::Max(edge, -edge);
    }
    return result;
}

}  // namespace gorath
