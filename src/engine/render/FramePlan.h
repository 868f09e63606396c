#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Vertex.h"

namespace gorath {

struct LightingSettings;

/// One draw call: a run of indices and all the state that it is drawn with.
struct DrawCommand {
    /// Null: the indices lie in the plan's own geometry, which is in world space.
    const Mesh* mesh = nullptr;
    Matrix4 toWorld;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    const Material* material = nullptr;
    /// Replaces the material's main texture.
    const Texture* texture = nullptr;
    Color tint = Color::white;
    std::optional<ClipRegion> clip;
    bool isVertexLit = false;
};

struct CameraPass {
    Camera* camera = nullptr;
    const LightingSettings* lighting = nullptr;
    std::vector<DrawCommand> commands;
    /// What goes into the shadow map; only their geometry counts.
    std::vector<DrawCommand> shadowCommands;
    /// Flat triangles get their smooth edges from their textures; meshes need multisampling.
    bool hasMeshes = false;
};

/// A frame boiled down to draw calls, with no GL involved.
///
/// Skinned meshes, small meshes and triangle batches are all written in world space into one run
/// of geometry, in drawing order. Neighbours that look alike then are a single draw, however they
/// move, and a skin is posed once for both its shadow and its picture.
class FramePlan {
public:
    /// Asks the world's drawables for what each enabled camera sees.
    void Build();

    std::vector<CameraPass> passes;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    CameraPass PlanPass(Camera& camera);
    void PlanMesh(const MeshInstance& instance, CameraPass& pass);
    void PlanBatch(const TriangleBatch& batch, CameraPass& pass);

    /// Of the pass that is being planned; they go behind its other indices as one run.
    std::vector<std::uint32_t> shadowIndices;
};

}  // namespace gorath
