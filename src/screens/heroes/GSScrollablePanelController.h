#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class Camera;

/// The carousel's touch area: turns the pointer into points in the world at the depth of the
/// centred hero, so that the row follows the finger exactly.
class GSScrollablePanelController : public Component {
public:
    static void Describe(Fields<GSScrollablePanelController>& fields);

    void Init(const Ref<Camera>& camera, const Ref<Transform>& target);
    void OnPress(bool press);
    void OnDrag(Vector2 delta);
    void ResetLastWorldPosition() { lastWorldPositon = worldPosition; }

    Vector3 worldDelta() const { return worldPosition - lastWorldPositon; }

    Vector3 worldPosition;
    Vector3 lastWorldPositon;
    bool isPressed = false;
    bool isDragging = false;
    float cameraDistance = 0;
    Ref<Camera> worldCamera;

private:
    void Awake() override;
    Vector3 PointerInWorld() const;
};

}  // namespace gorath
