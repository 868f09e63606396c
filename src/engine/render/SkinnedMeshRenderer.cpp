/*
 * Computes a matrix for each bind pose at every submission and passes them to `SubmitMesh`, the
 * first one also placing the model as a whole.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "base/reflect/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace gorath {

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Base<MeshRenderer>();
    fields.Add("bones", &SkinnedMeshRenderer::bones);
}
GORATH_REGISTER(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    const std::span<const Matrix4> bindPoses = mesh->bindPoses();
    const Matrix4 atRest = transform()->localToWorld();
    // Filling the list first covers null bones and a `bones` list shorter than the bind poses.
    // Surplus bones are ignored.
    skin.assign(bindPoses.size(), atRest);
    for (std::size_t i = 0; i < skin.size() && i < bones.size(); ++i) {
        if (bones[i]) skin[i] = bones[i]->localToWorld() * bindPoses[i];
    }
    // The root bone says where the model is and whether it is mirrored.
    SubmitMesh(list, skin.empty() ? atRest : skin.front(), skin);
}

}  // namespace gorath
