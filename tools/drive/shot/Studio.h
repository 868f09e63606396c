#pragma once

#include "base/Ref.h"
#include "base/math/Bounds.h"

namespace gorath {
class GameObject;
}

namespace gorath::drive {

/// A camera, a light, a sky and a patch of ground to photograph things in.
class Studio {
public:
    Studio();

    /// The box around the enabled renderers and the live particles in and below `subject`.
    static Bounds Measure(const GameObject& subject);

    /// Aims the camera and the shadows at a box. At yaw 0 it looks along +z, as the battle does.
    void Frame(Bounds box, float yaw, float pitch);

private:
    Ref<GameObject> root;
};

}  // namespace gorath::drive
