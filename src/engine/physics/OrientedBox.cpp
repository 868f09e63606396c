/*
 * Builds a box as a centre, three unit axes and half a size along each, and answers geometric
 * questions about it. Overlaps and extents rest on the box's shadow along a direction, while
 * distances and rays are measured along its own axes.
 */
#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gorath {

OrientedBox OrientedBox::From(const Matrix4& localToWorld, Vector3 center, Vector3 size) {
    const std::array units{Vector3::right, Vector3::up, Vector3::forward};
    const std::array sizes{size.x, size.y, size.z};
    OrientedBox box{localToWorld.MultiplyPoint(center)};
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector3 axis = localToWorld.MultiplyVector(units[i]);
        const float scale = axis.magnitude();
        // An axis scaled to nothing keeps a unit direction instead of a division by zero, and its
        // half size becomes 0.
        box.axes[i] = scale > 0 ? axis / scale : units[i];
        // A size of 2 under a scale of 3 gives 3; a negative size counts as positive.
        box.halfSizes[i] = std::abs(sizes[i]) * scale / 2;
    }
    return box;
}

float OrientedBox::RadiusAlong(Vector3 direction) const {
    float radius = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        radius += halfSizes[i] * std::abs(Vector3::Dot(axes[i], direction));
    }
    return radius;
}

Vector3 OrientedBox::extents() const {
    return {RadiusAlong(Vector3::right), RadiusAlong(Vector3::up), RadiusAlong(Vector3::forward)};
}

bool OrientedBox::isAxisAligned() const {
    return std::ranges::all_of(axes, [](Vector3 axis) {
        // For a unit vector this sum is 1 only along a world axis; at 45 degrees in a plane it is
        // 1.41. Quarter turns therefore pass too.
        return std::abs(axis.x) + std::abs(axis.y) + std::abs(axis.z) < 1.00001f;
    });
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const auto separates = [&](Vector3 direction) {
        const float distance = std::abs(Vector3::Dot(other.center - center, direction));
        return distance > RadiusAlong(direction) + other.RadiusAlong(direction);
    };
    // Two boxes are apart exactly when a gap shows along one of 15 directions: the three axes of
    // each, and the nine cross products of the pairs.
    if (std::ranges::any_of(axes, separates) || std::ranges::any_of(other.axes, separates)) {
        return false;
    }
    for (const Vector3 mine : axes) {
        for (const Vector3 theirs : other.axes) {
            const Vector3 across = Vector3::Cross(mine, theirs);
            // Parallel axes have a cross product near zero, which gives no direction. Others need
            // no normalising, as both sides of the comparison scale alike.
            if (across.sqrMagnitude() > 1e-6f && separates(across)) return false;
        }
    }
    return true;
}

float OrientedBox::SqrDistanceTo(Vector3 point) const {
    float sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // Negative between the two faces, where this axis adds nothing; a point inside has
        // distance 0.
        const float beyond = std::abs(Vector3::Dot(point - center, axes[i])) - halfSizes[i];
        if (beyond > 0) sum += beyond * beyond;
    }
    return sum;
}

std::optional<float> OrientedBox::Intersect(const Ray& ray) const {
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < 3; ++i) {
        const float start = Vector3::Dot(ray.origin - center, axes[i]);
        const float speed = Vector3::Dot(ray.direction, axes[i]);
        if (speed == 0) {
            // A ray parallel to these faces misses if it runs outside them; otherwise this axis
            // sets no limit.
            if (std::abs(start) > halfSizes[i]) return std::nullopt;
            continue;
        }
        const float toOneFace = (-halfSizes[i] - start) / speed;
        const float toOtherFace = (halfSizes[i] - start) / speed;
        // The ray is inside only once it has passed the near face on every axis. With half sizes
        // of 1, a ray from 5 units before the centre meets the faces at 4 and 6, and enters at 4.
        entry = std::max(entry, std::min(toOneFace, toOtherFace));
        exit = std::min(exit, std::max(toOneFace, toOtherFace));
    }
    if (entry < 0 || entry > exit) return std::nullopt;
    return entry;
}

}  // namespace gorath
