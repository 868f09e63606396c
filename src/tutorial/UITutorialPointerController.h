#pragma once

#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class LayoutRect;

/// A pointer that bobs to and fro by `offSet`, on real time, for as long as it is animating. It
/// bobs about the place where it stood when it first started, in its parent's space, so that it
/// goes along with whatever it hangs on and bobs in that thing's direction.
class UITutorialPointerController : public Component {
public:
    static void Describe(Fields<UITutorialPointerController>& fields);

    void StartAnimating();
    /// Leaves the pointer where it stands, hidden.
    void StopAnimating();

    Vector3 offSet{0, 20, 0};
    /// Seconds of each way.
    float animationTime = 0.5f;
    Ref<LayoutRect> rectTransform;
    /// The picture, hidden until the pointer animates. An object rather than one image, since a
    /// pointer's picture may be made of several.
    Ref<GameObject> image;
    Vector3 defaultPosition;
    bool isPositionSet = false;

private:
    void Awake() override;
};

}  // namespace gorath
