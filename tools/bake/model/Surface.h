#pragma once

#include <array>
#include <vector>

#include "bake/model/Geometry.h"

namespace gorath::bake {

/// The bare form of one shape: points joined into triangles, not yet placed or painted.
struct Surface {
    struct Point {
        vec3 position;
        float along;  ///< 0 to 1, bottom to top or start to end; gradients and skinning follow it.
    };

    struct Face {
        std::array<int, 3> corners;
        int row = 0;
        int column = 0;
        int patch = 0;   ///< Normals are smooth within a patch.
        float pull = 1;  ///< How strongly its normal counts among its neighbours'.
    };

    /// A cross-section. One of a single point closes an end.
    struct Ring {
        std::vector<vec3> points;
        float along = 0;
        bool isCrease = false;
    };

    /// Stretches a skin over rings of equal size, each a closed loop unless `isSheet`.
    static Surface Loft(const std::vector<Ring>& rings, bool isSheet = false);

    Bounds bounds() const;
    /// Makes `along` run from the lowest point to the highest.
    void MeasureAlongHeight();
    void Flip();
    /// Flips a closed surface that is inside out.
    void FaceOutward();
    /// Three normals for each face.
    std::vector<std::array<vec3, 3>> Normals(bool isFaceted) const;

    std::vector<Point> points;
    std::vector<Face> faces;
    bool isSheet = false;  ///< Has no inside, and is seen from both sides.
};

}  // namespace gorath::bake
