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
    fields.Add("lowEndTexture", &MeshUIComponent::lowEndTexture);
    fields.Add("constantScrollSpeed", &MeshUIComponent::constantScrollSpeed);
    fields.Add("sourceMesh", &MeshUIComponent::sourceMesh);
    fields.Add("arc", &MeshUIComponent::arc);
}
GORATH_REGISTER(MeshUIComponent);

void MeshUIComponent::SetSourceMesh(std::shared_ptr<Mesh> mesh) {
    sourceMesh = std::move(mesh);
    MarkGraphicDirty();
}

const std::shared_ptr<Mesh>& MeshUIComponent::GetSourceMesh() {
    if (!sourceMesh && arc.radius > 0) sourceMesh = arc.Build();
    return sourceMesh;
}

void MeshUIComponent::Modify(VertexList& vertices) {
    const Mesh* mesh = GetSourceMesh().get();
    if (!mesh) return;
    const auto [first, count] = mesh->submesh(0);
    vertices.clear();
    for (const std::uint32_t index : mesh->indices().subspan(first, count)) {
        const Vertex& vertex = mesh->vertices()[index];
        // The canvas's vertices carry no normals, so the mesh's are left behind.
        vertices.push_back({.position = vertex.position, .uv = vertex.uv, .uv1 = vertex.uv1});
    }
    alreadySet = true;
}

}  // namespace gorath
