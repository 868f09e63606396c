/*
 * Turns pointer movement into smoothed deltas in world units. A press goes to BeginDrag, which
 * decides whether the drag counts and stores its starting point; later frames go to FollowDrag,
 * which moves that point along with the touches and measures the step. The screen point and its
 * world position are kept as a pair, and each step is measured from the last.
 */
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
    fields.Add("_filterFactor", &DragDeltaBehaviour::_filterFactor);
    fields.Add("_onlySetDeltaIfTouched", &DragDeltaBehaviour::_onlySetDeltaIfTouched);
}
GORATH_REGISTER(DragDeltaBehaviour);

void DragDeltaBehaviour::Start() {
    _uiCam = FindCameraFor(*gameObject());
}

void DragDeltaBehaviour::Update() {
    if (!_uiCam) return;
    if (Input::pointerDown()) {
        BeginDrag();
    } else if (didStartTouchOnThis) {
        // Also once the finger is up: a frame without movement measures nothing, so the deltas
        // settle instead of repeating the last movement until the next press.
        FollowDrag();
    }
}

void DragDeltaBehaviour::BeginDrag() {
    // Without the touch restriction any press starts a drag and no ray is cast. A press that
    // misses clears the flag, which also ends the following of an earlier drag.
    didStartTouchOnThis = !_onlySetDeltaIfTouched || IsUnderPointer();
    if (!didStartTouchOnThis) return;
    _previousTouchScreenPos = Input::pointerPosition();
    _previousTouchPos = ToWorld(_previousTouchScreenPos);
    deltaX = deltaY = 0;
}

void DragDeltaBehaviour::FollowDrag() {
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Moved) continue;
        // Divided by all touches, not just the moving ones: if one of two fingers moves 10 pixels
        // and the other rests, the point moves 5. With no touches the loop is skipped, so nothing
        // is divided by zero.
        _previousTouchScreenPos +=
            ExtensionMethods::PlatormSpecificDelta(touch) / static_cast<float>(touches.size());
    }
    const Vector3 position = ToWorld(_previousTouchScreenPos);
    // With a factor of 0.25, a step of 4 after rest gives a delta of 1, and a still frame after
    // that gives 0.75. A factor of 1 gives the bare step.
    deltaX = Math::Lerp(deltaX, position.x - _previousTouchPos.x, _filterFactor);
    deltaY = Math::Lerp(deltaY, position.y - _previousTouchPos.y, _filterFactor);
    _previousTouchPos = position;
}

bool DragDeltaBehaviour::IsUnderPointer() const {
    const auto hits = Physics::RaycastAll(_uiCam->ScreenPointToRay(Input::pointerPosition()),
                                          std::abs(_uiCam->nearClipPlane - _uiCam->farClipPlane));
    // Looks through all hits and not just the nearest, so a collider in front of this object does
    // not block the press.
    return std::ranges::any_of(
        hits, [this](const RaycastHit& hit) { return hit.collider->gameObject() == gameObject(); });
}

Vector3 DragDeltaBehaviour::ToWorld(Vector2 screenPoint) const {
    const float depth = _uiCam->transform()->position().z;
    return _uiCam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
}

}  // namespace gorath
