/*
 * Turns triangles into the bytes of a mesh file, and moves them by bone matrices. Each vertex is
 * encoded to a byte string that is both its data and the key for finding equal ones, so two
 * vertices are shared exactly when their bytes agree. BonesInUse fixes the order of the bones,
 * which the slots in the vertices and the matrices at the file's end both follow.
 */
#include "bake/model/Mesh.h"

#include <bit>
#include <cmath>
#include <set>
#include <unordered_map>

namespace gorath::bake {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the mesh file is written as it is in memory");

// Writes the fields in order with no padding between them. The size comes from each argument's
// type, so a size_t must be narrowed before it is passed.
template <class... Fields>
void Append(std::string& bytes, const Fields&... fields) {
    (bytes.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
}

glm::u8vec4 ToBytes(vec4 fractions) {
    return glm::round(glm::clamp(fractions, 0.0f, 1.0f) * 255.0f);
}

std::string EncodeVertex(const Vertex& vertex, const std::vector<int>& used) {
    glm::u8vec4 bones(0), weights(0);
    if (!used.empty()) {
        // The heavier bone goes first. Only the lighter share is rounded and the other is what
        // remains, so the two add up to exactly 255: a blend of 0.75 gives 191 and 64.
        const int heavier = vertex.blend > 0.5f;
        const auto slot = [&](int bone) { return std::ranges::find(used, bone) - used.begin(); };
        const long lighter = std::lround(255 * std::min(vertex.blend, 1 - vertex.blend));
        bones = {slot(vertex.bones[heavier]), slot(vertex.bones[1 - heavier]), 0, 0};
        weights = {255 - lighter, lighter, 0, 0};
    }
    // Rounded, so that the corners of one flat face come out equal.
    const vec3 normal = glm::round(vertex.normal * 1024.0f) / 1024.0f + 0.0f;
    // The zero added above turns -0 into 0. They compare equal but differ in their bits, which
    // would keep equal vertices apart.
    std::string bytes;
    // These fields take 48 bytes, and their order is the file's layout.
    Append(bytes, vertex.position, normal, vec2(vertex.position), ToBytes({vec3(vertex.paint), 1}),
           ToBytes({vertex.paint.w, vertex.glow, vertex.gloss, vertex.sway}), bones, weights);
    return bytes;
}

}  // namespace

std::vector<int> BonesInUse(const Triangles& triangles, const Skeleton& skeleton) {
    // Without this, the default bone numbers of the vertices would report a bone 0 that doesn't
    // exist.
    if (skeleton.bones.empty()) return {};
    std::set<int> used;
    for (const Triangle& triangle : triangles) {
        // Both bones count, even where the blend gives one of them no share, because EncodeVertex
        // looks up a slot for each.
        for (const Vertex& vertex : triangle) used.insert(vertex.bones.begin(), vertex.bones.end());
    }
    return {used.begin(), used.end()};
}

std::string EncodeMesh(const Triangles& triangles, const Skeleton& skeleton) {
    const std::vector<int> used = BonesInUse(triangles, skeleton);
    std::string vertices, indices;
    std::unordered_map<std::string, std::uint32_t> indexOf;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) {
            // The size is taken before the insertion, so a new vertex gets the next free index,
            // while a known one keeps its first.
            const auto [entry, isNew] = indexOf.emplace(EncodeVertex(vertex, used), indexOf.size());
            if (isNew) vertices += entry->first;
            Append(indices, entry->second);
        }
    }

    constexpr std::uint32_t version = 1, submeshes = 1;
    const auto count = [](std::size_t size) { return static_cast<std::uint32_t>(size); };
    std::string file = "GMSH";
    Append(file, version, count(indexOf.size()), count(3 * triangles.size()), submeshes,
           count(used.size()));
    file += vertices + indices;
    Append(file, count(3 * triangles.size()));
    // Each matrix moves the bone's resting place to the origin: for a bone at height 1, a vertex
    // at 1.5 comes to 0.5.
    for (const int bone : used)
        Append(file, glm::translate(mat4(1), -skeleton.bones[bone].position));
    return file;
}

Triangles Skinned(Triangles triangles, const std::vector<mat4>& bones) {
    // A model without bones stays as it is; its vertices still name bone 0, which has no matrix
    // here.
    if (bones.empty()) return triangles;
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle) {
            const mat4 matrix =
                bones[vertex.bones[0]] * (1 - vertex.blend) + bones[vertex.bones[1]] * vertex.blend;
            vertex.position = Apply(matrix, vertex.position);
            // Blended or scaled matrices change a normal's length, so it is brought back to 1.
            vertex.normal = Direction(mat3(matrix) * vertex.normal);
        }
    }
    return triangles;
}

}  // namespace gorath::bake
