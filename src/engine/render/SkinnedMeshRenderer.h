#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace gorath {

class Transform;

/// Draws a mesh bent by bones. Its `bounds` are those of the mesh at rest.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    void Submit(DrawList& list) override;

    /// In the order of the mesh's bind poses. Where one is missing, that part stays at rest.
    std::vector<Ref<Transform>> bones;

private:
    std::vector<Matrix4> skin;
};

}  // namespace gorath
