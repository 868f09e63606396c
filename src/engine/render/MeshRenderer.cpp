/*
 * Puts a mesh into the draw list, one instance for each submesh. Submit supplies the object's own
 * matrix and no skin, while SubmitMesh takes both as arguments, so a derived renderer can pass
 * others. Each instance carries its place in the drawing order along with it.
 */
#include "engine/render/MeshRenderer.h"

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace gorath {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Add("mesh", &MeshRenderer::mesh);
    fields.Add("castShadows", &MeshRenderer::castShadows);
}
GORATH_REGISTER(MeshRenderer);

const std::shared_ptr<Material>& MeshRenderer::defaultMaterial() const {
    return Material::Lit();
}

// In world space; without a mesh the base class answers.
Bounds MeshRenderer::bounds() const {
    return mesh ? mesh->bounds().Transformed(transform()->localToWorld()) : Renderer::bounds();
}

void MeshRenderer::Submit(DrawList& list) {
    if (mesh) SubmitMesh(list, transform()->localToWorld(), {});
}

// Reads `mesh` unchecked, so callers must make sure that there is one, as Submit does.
void MeshRenderer::SubmitMesh(DrawList& list, const Matrix4& toWorld,
                              std::span<const Matrix4> skin) const {
    if (tint.a <= 0) return;
    // Measured once to the middle of the whole mesh, so its submeshes share one distance.
    const float distance = list.DistanceTo(toWorld.MultiplyPoint(mesh->bounds().center));
    for (int submesh = 0; submesh < mesh->submeshCount(); ++submesh) {
        const Material& material = MaterialAt(submesh);
        DrawOrder order = OrderOf(material, distance);
        // What is faded must come after all that shows through it.
        if (order.queue <= lastOpaqueQueue && (tint.a < 1 || material.opacity() < 1)) {
            order.queue = transparentQueue;
        }
        // The mesh and the material go in as bare pointers, so both must outlive the list's use of
        // them.
        list.Add(MeshInstance{.mesh = mesh.get(),
                              .submesh = submesh,
                              .toWorld = toWorld,
                              .skin = skin,
                              .material = &material,
                              .order = order,
                              .clip = clip,
                              .tint = tint,
                              .castsShadows = castShadows});
    }
}

}  // namespace gorath
