#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/math/Bounds.h"
#include "base/math/Matrix4.h"
#include "engine/render/MeshGrain.h"
#include "engine/render/Revision.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Asset.h"

namespace gorath {

/// The bones that move one vertex, heaviest first. The weights add up to 255.
struct BoneWeights {
    std::uint8_t bones[4] = {};
    std::uint8_t weights[4] = {255, 0, 0, 0};
};

/// The triangles that one material draws.
struct Submesh {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

/// Triangles, and for a skin the bones that move them. Whatever would leave an index or a bone
/// pointing at nothing throws `std::invalid_argument`, so drawing needs no checks.
class Mesh : public Asset {
public:
    Mesh() = default;
    /// `submeshSizes` counts indices; empty makes one submesh of all.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
         std::span<const std::uint32_t> submeshSizes = {});

    /// A baked mesh, or "quad": a unit square in x and y that faces -z.
    static std::shared_ptr<Mesh> LoadAsset(const std::string& path);
    /// From the bytes of a baked file; see docs/rendering.md.
    static std::shared_ptr<Mesh> Parse(ByteView file);
    std::shared_ptr<Mesh> Clone() const { return std::make_shared<Mesh>(*this); }

    std::span<const Vertex> vertices() const { return vertexList; }
    std::span<const std::uint32_t> indices() const { return indexList; }
    /// Replaces the vertices with as many others.
    void SetVertices(std::vector<Vertex> vertices);
    int submeshCount() const { return int(submeshes.size()); }
    Submesh submesh(int index) const { return submeshes.at(index); }
    const Bounds& bounds() const { return box; }
    /// Worked out when it is first asked for.
    const MeshGrain& grain() const { return knownGrain ? *knownGrain : knownGrain.emplace(*this); }

    /// Both are empty unless it is a skin.
    std::span<const BoneWeights> boneWeights() const { return weightList; }
    std::span<const Matrix4> bindPoses() const { return poseList; }
    void SetSkin(std::vector<BoneWeights> weights, std::vector<Matrix4> bindPoses);

    const Revision& revision() const { return changes; }

private:
    void Measure();

    std::vector<Vertex> vertexList;
    std::vector<std::uint32_t> indexList;
    std::vector<Submesh> submeshes;
    std::vector<BoneWeights> weightList;
    std::vector<Matrix4> poseList;
    Bounds box;
    mutable std::optional<MeshGrain> knownGrain;
    Revision changes;
};

}  // namespace gorath
