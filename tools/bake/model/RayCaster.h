#pragma once

#include <optional>
#include <vector>

#include "bake/model/Mesh.h"

namespace gorath::bake {

/// Finds where rays meet a set of triangles, through a tree of boxes.
class RayCaster {
public:
    struct Hit {
        float distance;
        vec3 normal;  ///< As shaded.
        bool isFront;
    };

    explicit RayCaster(Triangles triangles);

    /// The nearest hit within `reach`. `direction` is of unit length.
    std::optional<Hit> Cast(vec3 origin, vec3 direction, float reach,
                            bool frontsOnly = false) const;
    /// Meaningful for a closed surface.
    bool Encloses(vec3 point) const;

    const Bounds& bounds() const { return boxes.front().bounds; }

private:
    struct Box {
        Bounds bounds;
        int first = 0;
        int count = 0;
        int next = 0;  ///< The box to try after a miss. After a hit it is the one that follows.
    };

    void Build(int first, int count);

    Triangles triangles;
    std::vector<Box> boxes;
};

}  // namespace gorath::bake
