#pragma once

#include <memory>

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
    std::shared_ptr<Texture> lowEndTexture;
    /// As a swirl, it keeps the median speed.
    bool constantScrollSpeed = false;

private:
    std::shared_ptr<Mesh> sourceMesh;
    ArcMesh arc;
    /// A rebuild has set the geometry since the last `PrepareForRefresh`.
    bool alreadySet = false;
};

}  // namespace gorath
