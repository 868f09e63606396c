/*
 * Turns presses and drags on a panel into world positions. Awake connects the pointer events, and
 * Init supplies the camera that the conversion needs. Each drag event moves the current position
 * into lastWorldPositon before reading the new one, so the two differ by the movement of one
 * event.
 */
#include "screens/heroes/GSScrollablePanelController.h"

#include "base/reflect/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPlane.h"
#include "engine/widgets/PointerListener.h"

namespace gorath {

void GSScrollablePanelController::Describe(Fields<GSScrollablePanelController>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(GSScrollablePanelController);

void GSScrollablePanelController::Awake() {
    const Ref<PointerListener> pointer = PointerListener::Of(*gameObject());
    pointer->onPress.Connect(this, &GSScrollablePanelController::OnPress);
    pointer->onDrag.Connect(this, &GSScrollablePanelController::OnDrag);
}

void GSScrollablePanelController::Init(const Ref<Camera>& camera, const Ref<Transform>& target) {
    // Drawn among the widgets, the row is seen through the interface's own camera.
    worldCamera = camera ? camera : FindCameraFor(*gameObject());
    if (worldCamera && target) {
        // Used as the depth for a perspective camera; an orthographic one projects onto this
        // object's plane instead.
        cameraDistance = (worldCamera->transform()->position() - target->position()).magnitude();
    }
}

Vector3 GSScrollablePanelController::PointerInWorld() const {
    // With no camera, or when the pointer misses the plane, the last position is returned, so the
    // movement comes out as zero.
    if (!worldCamera) return worldPosition;
    const Vector2 pointer = Input::pointerPosition();
    if (worldCamera->orthographic) {
        return ScreenPointToWorldOnPlane(*transform(), pointer, worldCamera.get())
            .value_or(worldPosition);
    }
    return worldCamera->ScreenToWorldPoint({pointer.x, pointer.y, cameraDistance});
}

void GSScrollablePanelController::OnPress(bool press) {
    isPressed = press;
    if (press) {
        // Both start at the same point, so a press alone counts as no movement.
        worldPosition = lastWorldPositon = PointerInWorld();
        return;
    }
    // Clears the finished gesture, so its end point is not carried into the next one.
    worldPosition = lastWorldPositon = Vector3::zero;
    isDragging = false;
}

void GSScrollablePanelController::OnDrag(Vector2 /*delta*/) {
    isDragging = true;
    lastWorldPositon = worldPosition;
    worldPosition = PointerInWorld();
}

}  // namespace gorath
