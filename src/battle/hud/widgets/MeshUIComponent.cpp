/*
 * Swaps a canvas graphic's vertices for the triangles of a mesh. Setting a mesh copies its data
 * into arrays and marks the graphic dirty; Modify then unrolls the arrays into canvas vertices at
 * a rebuild. On start, the mesh comes from the object's own source or is built from the arc.
 */
#include "battle/hud/widgets/MeshUIComponent.h"

#include <cstdint>
#include <utility>

#include "base/reflect/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace gorath {

void MeshUIComponent::Describe(Fields<MeshUIComponent>& fields) {
    fields.Base<Component>();
    fields.Add("lowEndTexture", &MeshUIComponent::_lowEndTexture);
    fields.Add("constantScrollSpeed", &MeshUIComponent::constantScrollSpeed);
    fields.Add("sourceMesh", &MeshUIComponent::sourceMesh);
    fields.Add("arc", &MeshUIComponent::arc);
}
GORATH_REGISTER(MeshUIComponent);

void MeshUIComponent::Start() {
    // A mesh given with the object is taken as if it had been set.
    if (const std::shared_ptr<Mesh> mesh = GetSourceMesh()) SetSourceMesh(mesh);
}

void MeshUIComponent::SetSourceMesh(std::shared_ptr<Mesh> mesh) {
    sourceMesh = std::move(mesh);
    // Null copies nothing and asks for no rebuild.
    if (!sourceMesh) return;
    const auto [first, count] = sourceMesh->submesh(0);
    // Only the indices are cut down to the first sub-mesh. The vertices are copied whole, because
    // the indices count from the start of the full array.
    const auto all = sourceMesh->indices().subspan(first, count);
    indices.assign(all.begin(), all.end());
    vertices.clear();
    normals.clear();
    uvs.clear();
    uv1s.clear();
    for (const Vertex& vertex : sourceMesh->vertices()) {
        vertices.push_back(vertex.position);
        normals.push_back(vertex.normal);
        uvs.push_back(vertex.uv);
        uv1s.push_back(vertex.uv1);
    }
    internalList.clear();
    // One canvas vertex is needed per index, not per mesh vertex: an arc of 66 vertices has 192
    // indices.
    internalList.reserve(indices.size());
    // Until this is set, Modify leaves the graphic's own vertices as they are.
    isInited = true;
    MarkGraphicDirty();
}

const std::shared_ptr<Mesh>& MeshUIComponent::GetSourceMesh() {
    // Built at the first request and then kept, so a later change to the arc does not reshape it.
    // A radius of 0, the default, means there is no arc.
    if (!sourceMesh && arc.radius > 0) sourceMesh = arc.Build();
    return sourceMesh;
}

void MeshUIComponent::Modify(VertexList& graphicVertices) {
    if (!isInited) return;
    // Three at a time, each a triangle. The canvas's vertices carry no normals, so the mesh's are
    // left behind.
    internalList.clear();
    // A corner shared by several triangles is written out once for each, as the canvas list has no
    // indices.
    for (const std::uint32_t index : indices) {
        internalList.push_back({.position = vertices[index],
                                .uv = uvs[index],
                                .color = Color::white,
                                .uv1 = uv1s[index]});
    }
    // Copied rather than swapped, so the list keeps its reserved storage for the next rebuild.
    graphicVertices = internalList;
    alreadySet = true;
}

}  // namespace gorath
