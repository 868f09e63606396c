#pragma once

#include <cstdint>
#include <vector>

namespace gorath {

class Mesh;

/// How fine a mesh is, and a coarser one that can stand in for it.
struct MeshGrain {
    explicit MeshGrain(const Mesh& mesh);

    /// The width of the triangles that make up most of its surface.
    float size = 0;
    /// For each submesh, far fewer triangles over the same vertices, with much the same outline.
    std::vector<std::vector<std::uint32_t>> coarseIndices;
};

}  // namespace gorath
