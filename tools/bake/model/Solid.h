#pragma once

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

/// Darkens each vertex by how much of its sky is hidden within `reach`.
void BakeOcclusion(Triangles& triangles, float reach, float strength);

}  // namespace gorath::bake
