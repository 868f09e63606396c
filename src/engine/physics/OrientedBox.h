#pragma once

#include <array>
#include <optional>

#include "base/math/Matrix4.h"
#include "base/math/Ray.h"
#include "base/math/Vector3.h"

namespace gorath {

/// A box in world space, turned any way.
struct OrientedBox {
    static OrientedBox From(const Matrix4& localToWorld, Vector3 center, Vector3 size);

    /// Half the size of the smallest axis-aligned box around it.
    Vector3 extents() const;
    bool isAxisAligned() const;

    /// Boxes that only touch overlap.
    bool Overlaps(const OrientedBox& other) const;
    float SqrDistanceTo(Vector3 point) const;
    /// The distance at which a ray of unit direction enters; none for a ray that starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

    Vector3 center;
    std::array<Vector3, 3> axes;
    std::array<float, 3> halfSizes{};

private:
    /// Half the length of its shadow on `direction`, in units of that vector's length.
    float RadiusAlong(Vector3 direction) const;
};

}  // namespace gorath
