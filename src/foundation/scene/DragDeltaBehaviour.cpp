#include "foundation/scene/DragDeltaBehaviour.h"

#include <algorithm>
#include <cmath>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPlane.h"
#include "foundation/ExtensionMethods.h"

namespace gorath {

void DragDeltaBehaviour::Describe(Fields<DragDeltaBehaviour>& fields) {
    fields.Base<Component>();
    fields.Add("_filterFactor", &DragDeltaBehaviour::filterFactor);
    fields.Add("_onlySetDeltaIfTouched", &DragDeltaBehaviour::onlySetDeltaIfTouched);
}
GORATH_REGISTER(DragDeltaBehaviour);

void DragDeltaBehaviour::Start() {
    uiCam = FindCameraFor(*gameObject());
}

void DragDeltaBehaviour::Update() {
    if (!uiCam) return;
    if (Input::pointerDown()) {
        BeginDrag();
    } else if (didStartTouchOnThis) {
        // Also once the finger is up: a frame without movement measures nothing, so the deltas
        // settle instead of repeating the last movement until the next press.
        FollowDrag();
    }
}

void DragDeltaBehaviour::BeginDrag() {
    didStartTouchOnThis = !onlySetDeltaIfTouched || IsUnderPointer();
    if (!didStartTouchOnThis) return;
    previousTouchScreenPos = Input::pointerPosition();
    previousTouchPos = ToWorld(previousTouchScreenPos);
    deltaX = deltaY = 0;
}

void DragDeltaBehaviour::FollowDrag() {
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Moved) continue;
        previousTouchScreenPos +=
            ExtensionMethods::PlatormSpecificDelta(touch) / static_cast<float>(touches.size());
    }
    const Vector3 position = ToWorld(previousTouchScreenPos);
    deltaX = Math::Lerp(deltaX, position.x - previousTouchPos.x, filterFactor);
    deltaY = Math::Lerp(deltaY, position.y - previousTouchPos.y, filterFactor);
    previousTouchPos = position;
}

bool DragDeltaBehaviour::IsUnderPointer() const {
    const auto hits = Physics::RaycastAll(uiCam->ScreenPointToRay(Input::pointerPosition()),
                                          std::abs(uiCam->nearClipPlane - uiCam->farClipPlane));
    return std::ranges::any_of(
        hits, [this](const RaycastHit& hit) { return hit.collider->gameObject() == gameObject(); });
}

Vector3 DragDeltaBehaviour::ToWorld(Vector2 screenPoint) const {
    const float depth = uiCam->transform()->position().z;
    return uiCam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
}

}  // namespace gorath
