#pragma once

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Writes a scrolling speed into a copy of its mesh, so that meshes which scroll differently can
/// share a material.
class DuplicateMeshAndSetUV2 : public Component {
public:
    static void Describe(Fields<DuplicateMeshAndSetUV2>& fields);

private:
    void Start() override;

    Vector2 scrollSpeed;
};

}  // namespace gorath
