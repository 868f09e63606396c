#pragma once

#include <vector>

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

class MeshRenderer;

/// Writes a scrolling speed into a copy of its mesh, so that meshes which scroll differently can
/// share a material.
class DuplicateMeshAndSetUV2 : public Component {
public:
    static void Describe(Fields<DuplicateMeshAndSetUV2>& fields);

private:
    void Start() override;

    Vector2 scrollSpeed;
    /// The second texture coordinate of every vertex of the copy.
    std::vector<Vector2> uv2s;
    /// What holds the mesh.
    Ref<MeshRenderer> mf;
};

}  // namespace gorath
