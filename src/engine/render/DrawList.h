#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Matrix4.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "engine/render/BatchVertex.h"

namespace gorath {

class Camera;
class Material;
class Mesh;
class Texture;

/// Queues up to this one are drawn before all others, whatever their sorting layer.
inline constexpr int lastOpaqueQueue = 2500;
inline constexpr int transparentQueue = 3000;

/// Where an item goes in a camera's picture; the fields count in this order.
struct DrawOrder {
    int sortingLayer = 0;
    int sortingOrder = 0;
    int queue = transparentQueue;
    /// From the camera. The farthest is drawn first.
    float distance = 0;
};

/// The part of the picture that an item may cover, in the viewport's 0..1.
struct ClipRegion {
    Vector2 min;
    Vector2 max;
    /// How far inside its edges the item fades in.
    Vector2 softness;

    bool operator==(const ClipRegion&) const = default;
};

/// Triangles made for this frame. What the spans and pointers refer to must last until it is drawn.
struct TriangleBatch {
    std::span<const BatchVertex> vertices;
    /// Empty: every three vertices are a triangle.
    std::span<const std::uint32_t> indices;
    Matrix4 toWorld;
    /// Null: the material's own.
    const Texture* texture = nullptr;
    /// Null: `Material::Interface()`.
    const Material* material = nullptr;
    DrawOrder order;
    std::optional<ClipRegion> clip;
    Color tint = Color::white;
};

/// One submesh of a mesh.
struct MeshInstance {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    Matrix4 toWorld;
    /// For a skinned mesh, from the mesh's space to the world by each bone; replaces `toWorld`.
    std::span<const Matrix4> skin;
    const Material* material = nullptr;
    DrawOrder order;
    std::optional<ClipRegion> clip;
    Color tint = Color::white;
    bool castsShadows = true;
    /// Its triangles are only a few pixels large, so that lighting each pixel would add nothing.
    /// Set by the list.
    bool isFine = false;
};

/// Everything that one camera is to draw in one frame, as the drawables hand it in.
class DrawList {
public:
    /// Refers to an entry of `meshes` or of `batches`.
    struct Item {
        DrawOrder order;
        bool isMesh = false;
        std::size_t index = 0;
        /// Equal for opaque meshes that could share a draw.
        std::size_t look = 0;
    };

    explicit DrawList(Camera& camera);

    Camera& camera() const { return viewer; }
    /// The camera's axes and position in the world.
    const Matrix4& cameraToWorld() const { return pose; }
    /// How far in front of the camera a point of the world lies.
    float DistanceTo(Vector3 point) const;

    void Add(TriangleBatch batch);
    void Add(MeshInstance instance);

    /// The items in drawing order.
    std::span<const Item> Sorted();
    const MeshInstance& mesh(const Item& item) const { return meshes[item.index]; }
    const TriangleBatch& batch(const Item& item) const { return batches[item.index]; }

private:
    bool IsFine(const MeshInstance& instance) const;

    Camera& viewer;
    Matrix4 pose;
    std::vector<Item> items;
    std::vector<MeshInstance> meshes;
    std::vector<TriangleBatch> batches;
};

/// Appends the two triangles of the quad whose corners are the four vertices from `first` on.
inline void AppendQuadIndices(std::vector<std::uint32_t>& indices, std::size_t first) {
    const auto a = static_cast<std::uint32_t>(first);
    indices.insert(indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
}

}  // namespace gorath
