#include "engine/render/FramePlan.h"

#include <algorithm>
#include <numeric>

#include "engine/render/Camera.h"
#include "engine/render/HiddenTriangles.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Shader.h"

namespace gorath {

namespace {

/// Above this, moving a rigid mesh's vertices every frame costs more than a draw of its own.
constexpr std::size_t largestMergedMesh = 1200;

/// The top three rows of an affine transform, column by column: all that moving a vertex needs.
struct Affine {
    float m[12];

    static Affine Of(const Matrix4& matrix) {
        Affine result;
        for (int column = 0; column < 4; ++column) {
            const Vector4& c = matrix.columns[column];
            result.m[column * 3] = c.x;
            result.m[column * 3 + 1] = c.y;
            result.m[column * 3 + 2] = c.z;
        }
        return result;
    }

    void Add(const Matrix4& matrix, float weight) {
        for (int column = 0; column < 4; ++column) {
            const Vector4& c = matrix.columns[column];
            m[column * 3] += c.x * weight;
            m[column * 3 + 1] += c.y * weight;
            m[column * 3 + 2] += c.z * weight;
        }
    }

    Vector3 Point(Vector3 p) const {
        return {m[0] * p.x + m[3] * p.y + m[6] * p.z + m[9],
                m[1] * p.x + m[4] * p.y + m[7] * p.z + m[10],
                m[2] * p.x + m[5] * p.y + m[8] * p.z + m[11]};
    }

    Vector3 Direction(Vector3 d) const {
        return {m[0] * d.x + m[3] * d.y + m[6] * d.z, m[1] * d.x + m[4] * d.y + m[7] * d.z,
                m[2] * d.x + m[5] * d.y + m[8] * d.z};
    }
};

void AppendRigid(const Mesh& mesh, const Matrix4& toWorld, std::vector<Vertex>& out) {
    const Affine place = Affine::Of(toWorld);
    const Affine turn = Affine::Of(toWorld.inverse().transposed());
    const std::size_t first = out.size();
    out.insert(out.end(), mesh.vertices().begin(), mesh.vertices().end());
    for (Vertex& vertex : std::span(out).subspan(first)) {
        vertex.position = place.Point(vertex.position);
        vertex.normal = turn.Direction(vertex.normal);
    }
}

/// Poses each vertex by the blend of its bones. Blending the matrices first costs a third of
/// moving the vertex by each bone and blending the results, which comes to the same.
void AppendSkinned(const Mesh& mesh, std::span<const Matrix4> skin, std::vector<Vertex>& out) {
    const BoneWeights* influence = mesh.boneWeights().data();
    const std::size_t first = out.size();
    out.insert(out.end(), mesh.vertices().begin(), mesh.vertices().end());
    for (Vertex& vertex : std::span(out).subspan(first)) {
        const BoneWeights& w = *influence++;
        Affine pose{};
        for (int i = 0; i < 4 && w.weights[i] > 0; ++i) {
            pose.Add(skin[w.bones[i]], w.weights[i] * (1.0f / 255));
        }
        vertex.position = pose.Point(vertex.position);
        vertex.normal = pose.Direction(vertex.normal);
    }
}

void AppendIndices(std::span<const std::uint32_t> source, std::size_t base, bool mirrored,
                   std::vector<std::uint32_t>& indices) {
    const std::size_t count = source.size() / 3 * 3;
    const auto offset = static_cast<std::uint32_t>(base);
    // A mirror turns triangles inside out; swapping two corners turns them back.
    const std::size_t second = mirrored ? 2 : 1;
    indices.resize(indices.size() + count);
    std::uint32_t* out = indices.data() + indices.size() - count;
    for (std::size_t i = 0; i < count; i += 3) {
        out[i] = source[i] + offset;
        out[i + second] = source[i + 1] + offset;
        out[i + 3 - second] = source[i + 2] + offset;
    }
}

/// Only the wind moves the vertices of a lit shader, so the faces that it would cull can go early.
bool CullsEarly(const Shader& shader) {
    return shader.lit && !shader.twoSided;
}

/// Drops the triangles from `first` on that the camera sees from behind, which spares a software
/// renderer their vertices. Those that the wind moves are kept, as they may turn round.
void DropTurnedAway(std::size_t first, std::span<const Vertex> vertices, Vector4 toEye,
                    std::vector<std::uint32_t>& indices) {
    std::size_t kept = first;
    for (std::size_t i = first; i + 3 <= indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        const bool sways =
            a.surface.swayOrAdditive || b.surface.swayOrAdditive || c.surface.swayOrAdditive;
        // The corners are already in the order that faces out, mirrored or not.
        if (!sways && IsTurnedAway(a.position, b.position, c.position, toEye, 1)) continue;
        std::copy_n(indices.begin() + std::ptrdiff_t(i), 3, indices.begin() + std::ptrdiff_t(kept));
        kept += 3;
    }
    indices.resize(kept);
}

bool IsClear(const TriangleBatch& batch, const BatchVertex& vertex) {
    return vertex.color.a * batch.tint.a <= 0;
}

/// Such as a fade or a flash that covers the screen and is waiting for its turn.
bool IsInvisible(const TriangleBatch& batch) {
    return !batch.material->shader()->opaque &&
           std::ranges::all_of(batch.vertices,
                               [&](const BatchVertex& v) { return IsClear(batch, v); });
}

/// Drops the triangles from `first` on whose corners are all clear, such as a hidden part of a
/// panel: a shader that blends draws nothing there, and a software renderer would still fill it.
void DropClear(const TriangleBatch& batch, std::size_t first, std::size_t base,
               std::vector<std::uint32_t>& indices) {
    if (batch.material->shader()->opaque ||
        std::ranges::none_of(batch.vertices,
                             [&](const BatchVertex& v) { return IsClear(batch, v); })) {
        return;
    }
    const auto isClear = [&](std::uint32_t index) {
        return IsClear(batch, batch.vertices[index - base]);
    };
    std::size_t kept = first;
    for (std::size_t i = first; i + 3 <= indices.size(); i += 3) {
        if (isClear(indices[i]) && isClear(indices[i + 1]) && isClear(indices[i + 2])) continue;
        std::copy_n(indices.begin() + std::ptrdiff_t(i), 3, indices.begin() + std::ptrdiff_t(kept));
        kept += 3;
    }
    indices.resize(kept);
}

bool CanShareDraw(const DrawCommand& a, const DrawCommand& b) {
    return !a.mesh && !b.mesh && a.texture == b.texture && a.tint == b.tint && a.clip == b.clip &&
           a.isVertexLit == b.isVertexLit && a.material->LooksLike(*b.material);
}

void AppendCommand(const DrawCommand& next, std::vector<DrawCommand>& commands) {
    if (!commands.empty() && CanShareDraw(commands.back(), next)) {
        commands.back().indexCount += next.indexCount;
    } else {
        commands.push_back(next);
    }
}

}  // namespace

void FramePlan::Build() {
    passes.clear();
    vertices.clear();
    indices.clear();
    RenderScene::current().willDraw();
    for (Camera* camera : Camera::allCameras()) passes.push_back(PlanPass(*camera));
    // A target is filled before the screen's cameras show it.
    std::ranges::stable_partition(
        passes, [](const CameraPass& pass) { return pass.camera->targetTexture != nullptr; });
}

CameraPass FramePlan::PlanPass(Camera& camera) {
    DrawList list(camera);
    RenderScene::current().Collect(list);

    CameraPass pass{.camera = &camera, .lighting = &Lighting::For(camera)};
    shadowIndices.clear();
    for (const DrawList::Item& item : list.Sorted()) {
        item.isMesh ? PlanMesh(list.mesh(item), pass) : PlanBatch(list.batch(item), pass);
    }
    if (!shadowIndices.empty()) {
        pass.shadowCommands.push_back(
            {.firstIndex = indices.size(), .indexCount = shadowIndices.size()});
        indices.insert(indices.end(), shadowIndices.begin(), shadowIndices.end());
    }
    return pass;
}

void FramePlan::PlanMesh(const MeshInstance& instance, CameraPass& pass) {
    const Mesh& mesh = *instance.mesh;
    const Submesh part = mesh.submesh(instance.submesh);
    const bool skinned = !instance.skin.empty();
    const bool castsShadow = pass.lighting->castsShadows() && instance.castsShadows &&
                             instance.material->shader()->castsShadows;
    DrawCommand command{.firstIndex = indices.size(),
                        .indexCount = part.indexCount,
                        .material = instance.material,
                        .tint = instance.tint,
                        .clip = instance.clip,
                        .isVertexLit = instance.isFine};
    pass.hasMeshes = true;

    if (!skinned && mesh.vertices().size() > largestMergedMesh) {
        command.mesh = &mesh;
        command.toWorld = instance.toWorld;
        command.firstIndex = part.firstIndex;
        if (castsShadow) pass.shadowCommands.push_back(command);
        return pass.commands.push_back(command);
    }

    const bool mirrored = instance.toWorld.determinant() < 0;
    const auto triangles = mesh.indices().subspan(part.firstIndex, part.indexCount);
    AppendIndices(triangles, vertices.size(), mirrored, indices);
    if (castsShadow) {
        // A fine mesh takes no shadows, so it does not show that its own is cast by a coarser one.
        const std::span coarse = mesh.grain().coarseIndices[instance.submesh];
        AppendIndices(instance.isFine ? coarse : triangles, vertices.size(), mirrored,
                      shadowIndices);
    }
    skinned ? AppendSkinned(mesh, instance.skin, vertices)
            : AppendRigid(mesh, instance.toWorld, vertices);
    if (CullsEarly(*instance.material->shader())) {
        DropTurnedAway(command.firstIndex, vertices, pass.camera->toEye(), indices);
        command.indexCount = indices.size() - command.firstIndex;
        if (command.indexCount == 0) return;
    }
    AppendCommand(command, pass.commands);
}

void FramePlan::PlanBatch(const TriangleBatch& batch, CameraPass& pass) {
    if (IsInvisible(batch)) return;
    const std::size_t first = indices.size();
    if (batch.indices.empty()) {
        indices.resize(first + batch.vertices.size() / 3 * 3);
        std::iota(indices.begin() + first, indices.end(), std::uint32_t(vertices.size()));
    } else {
        AppendIndices(batch.indices, vertices.size(), false, indices);
    }
    DropClear(batch, first, vertices.size(), indices);
    if (indices.size() == first) return;
    for (const BatchVertex& vertex : batch.vertices) {
        vertices.push_back({
            .position = batch.toWorld.MultiplyPoint(vertex.position),
            .normal = Vector3::back,
            .uv = vertex.uv,
            .uv1 = vertex.uv1,
            .color = Color32::From(vertex.color * batch.tint),
            .surface = {.swayOrAdditive = Color32::ToByte(vertex.additive)},
        });
    }
    AppendCommand({.firstIndex = first,
                   .indexCount = indices.size() - first,
                   .material = batch.material,
                   .texture = batch.texture,
                   .clip = batch.clip},
                  pass.commands);
}

}  // namespace gorath
