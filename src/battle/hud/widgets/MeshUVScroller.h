#pragma once

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

class Graphic;

/// Scrolls the texture of the material of the graphic on its object.
class MeshUVScroller : public Component {
public:
    static void Describe(Fields<MeshUVScroller>& fields);

private:
    void Start() override;
    void LateUpdate() override;

    /// In textures a second.
    Vector2 uvAnimation;
    Ref<Graphic> graphic;
};

}  // namespace gorath
