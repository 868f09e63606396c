#pragma once

#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class Camera;

/// Keeps a widget over an object that another camera shows.
class UIFollowTargetController : public Component {
public:
    static void Describe(Fields<UIFollowTargetController>& fields);

    /// `offset` is in fractions of the screen.
    void Init(Transform* target, Vector3 offset, Camera* worldCamera);
    /// Told whether the target can be seen. The widget follows it either way.
    void OnUpdate(bool /*isVisible*/) {}

private:
    void Awake() override;
    void Update() override;

    Ref<Transform> targetTransform;
    Vector3 offSet;
    Ref<Camera> gameCamera;
    Ref<Camera> uiCamera;
    Ref<Transform> mTrans;
};

}  // namespace gorath
