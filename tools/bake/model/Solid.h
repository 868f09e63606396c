#pragma once

#include <span>
#include <vector>

#include "bake/model/Mesh.h"
#include "bake/model/Surface.h"

namespace gorath::bake {

/// One shape, placed and painted.
struct Solid {
    /// Paints a surface that is already in model space, in the style that `scope` holds and with
    /// the patterns that `entry` asks for, and spreads `bones` along it.
    static Solid Painted(const Surface& surface, const Value& entry, const Scope& scope,
                         const std::vector<int>& bones);

    Triangles triangles;
    std::vector<int> bones;
    bool isClosed = true;
};

/// All the triangles but those that lie inside another solid and can never move out of it.
Triangles VisibleTriangles(const std::vector<Solid>& solids);

/// Drops the triangles that turn their faces away from all of `eyes` (points) and all of
/// `lights` (directions toward them). Those that the wind moves are kept, as they may turn round.
void KeepFacing(Triangles& triangles, std::span<const vec3> eyes, std::span<const vec3> lights);

/// Darkens each vertex by how much of its sky is hidden within `reach`.
void BakeOcclusion(Triangles& triangles, float reach, float strength);

}  // namespace gorath::bake
