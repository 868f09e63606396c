#pragma once

#include <memory>
#include <span>

#include "engine/render/Renderer.h"

namespace gorath {

/// Draws a mesh where its object is, each submesh with the material of its number.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    void Submit(DrawList& list) override;
    Bounds bounds() const override;

    /// Shared with others: `Clone` it before changing it.
    std::shared_ptr<Mesh> mesh;
    bool castShadows = true;

protected:
    const std::shared_ptr<Material>& defaultMaterial() const override;
    void SubmitMesh(DrawList& list, const Matrix4& toWorld, std::span<const Matrix4> skin) const;
};

}  // namespace gorath
