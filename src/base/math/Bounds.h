#pragma once

#include <optional>

#include "base/math/Ray.h"
#include "base/math/Vector3.h"

namespace gorath {

struct Matrix4;

/// An axis-aligned box, given by its centre and half its size. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static constexpr Bounds MinMax(Vector3 min, Vector3 max) {
        return {(min + max) / 2, (max - min) / 2};
    }

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2; }

    bool Contains(Vector3 point) const { return Intersects({point, {}}); }
    bool Intersects(const Bounds& other) const;
    /// The distance at which the ray enters the box; 0 when it starts inside.
    std::optional<float> IntersectRay(const Ray& ray) const;
    Vector3 ClosestPoint(Vector3 point) const;

    void Encapsulate(Vector3 point) { Encapsulate(Bounds{point, {}}); }
    void Encapsulate(const Bounds& other);
    /// The smallest box around this one after an affine transform.
    Bounds Transformed(const Matrix4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace gorath
