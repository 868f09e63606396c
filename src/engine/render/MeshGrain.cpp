/*
 * Measures how large a mesh's triangles are and derives a coarser set of triangles over the same
 * vertices. GrainOf gives the size, Representatives uses it to lay a grid and pick one vertex for
 * each cell, and Collapse rewrites a submesh's triangles with those picks. The picks are made once
 * for the whole mesh, so submeshes that meet in a cell still meet afterwards.
 */
#include "engine/render/MeshGrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/render/Mesh.h"

namespace gorath {

namespace {

/// Vertices within about this many grains of each other become one.
constexpr float coarseCellGrains = 1.4f;

// The cross product is twice a triangle's area, and its root is the leg of a right triangle with
// equal legs: legs of 2 give 4, and so 2. Weighting by area keeps many tiny triangles from
// outvoting the large ones. A mesh without area gives 0.
float GrainOf(const Mesh& mesh) {
    const auto corner = [&](std::size_t i) { return mesh.vertices()[mesh.indices()[i]].position; };
    float total = 0;
    float weighted = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices().size(); i += 3) {
        const float area =
            Vector3::Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).magnitude();
        total += area;
        weighted += area * area;
    }
    return total > 0 ? std::sqrt(weighted / total) : 0;
}

/// For each vertex, the one that stands for all those of its bone in its cell of a grid: the one
/// that juts out most, so that the outline does not shrink.
std::vector<std::uint32_t> Representatives(const Mesh& mesh, float cellSize) {
    const std::span<const Vertex> vertices = mesh.vertices();
    std::map<std::array<int, 4>, std::vector<std::uint32_t>> cells;
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        const Vector3 at = vertices[i].position / cellSize;
        // Vertices led by different bones stay apart even within one cell, so they are not pulled
        // onto a vertex that moves with another bone.
        const int bone = mesh.boneWeights().empty() ? 0 : mesh.boneWeights()[i].bones[0];
        cells[{Math::FloorToInt(at.x), Math::FloorToInt(at.y), Math::FloorToInt(at.z), bone}]
            .push_back(i);
    }

    std::vector<std::uint32_t> result(vertices.size());
    for (const auto& [cell, members] : cells) {
        Vector3 outward;
        for (const std::uint32_t i : members) outward += vertices[i].normal;
        // Only the order of the products matters, so `outward` needs no normalizing. A tie goes to
        // the earliest vertex, as when the normals cancel out.
        const std::uint32_t outermost = std::ranges::max(members, {}, [&](std::uint32_t i) {
            return Vector3::Dot(vertices[i].position, outward);
        });
        for (const std::uint32_t i : members) result[i] = outermost;
    }
    return result;
}

// Reads the indices in threes, so their count must be a multiple of three.
std::vector<std::uint32_t> Collapse(std::span<const std::uint32_t> indices,
                                    const std::vector<std::uint32_t>& representatives) {
    std::set<std::array<std::uint32_t, 3>> seen;
    std::vector<std::uint32_t> result;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        std::array corners{representatives[indices[i]], representatives[indices[i + 1]],
                           representatives[indices[i + 2]]};
        // Puts the smallest corner first and keeps the winding: 5, 2, 7 and 7, 5, 2 both become 2,
        // 7, 5 and count as one triangle, while 2, 5, 7 faces the other way and stays.
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        const auto [a, b, c] = corners;
        if (a == b || b == c || a == c || !seen.insert(corners).second) continue;
        result.insert(result.end(), {a, b, c});
    }
    return result;
}

}  // namespace

MeshGrain::MeshGrain(const Mesh& mesh) : size(GrainOf(mesh)) {
    // The lower limit keeps the grid from dividing by zero when the size is 0.
    const auto representatives = Representatives(mesh, std::max(size, 1e-6f) * coarseCellGrains);
    for (int i = 0; i < mesh.submeshCount(); ++i) {
        const auto [first, count] = mesh.submesh(i);
        coarseIndices.push_back(Collapse(mesh.indices().subspan(first, count), representatives));
    }
}

}  // namespace gorath
