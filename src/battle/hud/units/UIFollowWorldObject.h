#pragma once

#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class Camera;
class Transform;

/// Keeps an element of the HUD over an object of the battlefield, whenever its owner asks.
class UIFollowWorldObject : public Component {
public:
    static void Describe(Fields<UIFollowWorldObject>& fields);

    /// Null parks the element off the screen.
    void SetObjectToFollow(Transform* target, Vector3 worldOffset);
    void ManualUpdate();

private:
    void Awake() override;

    Ref<Transform> objectToFollow;
    Vector3 offset;

    /// The element that is moved. It is placed by its transform, which stands for its rectangle.
    Ref<Transform> rectT;
    Ref<Camera> mainCamera;
};

}  // namespace gorath
