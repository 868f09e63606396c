#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "battle/hud/widgets/ArcMesh.h"
#include "engine/canvas/GeometryModifier.h"
#include "engine/ui/Quads.h"

namespace gorath {

class Mesh;
class Texture;

/// Draws the graphic on its object as a mesh, in opaque white, in place of its rectangle.
class MeshUIComponent : public GeometryModifier {
public:
    static void Describe(Fields<MeshUIComponent>& fields);

    void SetSourceMesh(std::shared_ptr<Mesh> mesh);
    /// The mesh that was set, or else the arc. Null when there is neither.
    const std::shared_ptr<Mesh>& GetSourceMesh();
    void Modify(VertexList& vertices) override;
    /// Marks the geometry as to be set again by the next rebuild.
    void PrepareForRefresh() { alreadySet = false; }

    /// What a weak device shows flat instead.
    const std::shared_ptr<Texture>& lowEndTexture() const { return _lowEndTexture; }

    /// As a swirl, it keeps the median speed.
    bool constantScrollSpeed = false;

private:
    void Start() override;

    std::shared_ptr<Mesh> sourceMesh;
    std::shared_ptr<Texture> _lowEndTexture;
    /// The content's way of giving the mesh, when it has no mesh of its own.
    ArcMesh arc;
    /// A rebuild has set the geometry since the last `PrepareForRefresh`.
    bool alreadySet = false;
    /// The triangles as the canvas draws them, remade at each rebuild.
    VertexList internalList;
    // What is drawn, copied from the mesh when it is set.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Vector2> uv1s;
    /// Of its first sub-mesh.
    std::vector<std::uint32_t> indices;
    bool isInited = false;
};

}  // namespace gorath
