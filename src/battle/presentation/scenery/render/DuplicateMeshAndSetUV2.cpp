/*
 * Stores one scroll speed in the second texture coordinate of every vertex, on a private copy of
 * the mesh. It is read once in Start, so later changes to `scrollSpeed` have no effect.
 */
#include "battle/presentation/scenery/render/DuplicateMeshAndSetUV2.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/reflect/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Vertex.h"

namespace gorath {

GORATH_REGISTER(DuplicateMeshAndSetUV2);

void DuplicateMeshAndSetUV2::Describe(Fields<DuplicateMeshAndSetUV2>& fields) {
    fields.Base<Component>();
    fields.Add("scrollSpeed", &DuplicateMeshAndSetUV2::scrollSpeed);
}

void DuplicateMeshAndSetUV2::Start() {
    mf = GetComponent<MeshRenderer>();
    // Cloned before anything is written, so that other objects using the original mesh keep their
    // coordinates.
    const std::shared_ptr<Mesh> copy = mf->mesh->Clone();
    std::vector<Vertex> vertices(copy->vertices().begin(), copy->vertices().end());
    uv2s.assign(vertices.size(), scrollSpeed);
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].uv1 = uv2s[i];
    copy->SetVertices(std::move(vertices));
    copy->name = "RuntimeMesh";
    mf->mesh = copy;
}

}  // namespace gorath
