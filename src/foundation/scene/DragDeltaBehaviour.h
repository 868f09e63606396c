#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class Camera;

/// Measures how far a drag that began on this object's box moves in each frame, in the world units
/// of the camera that shows it. A press elsewhere leaves the results as they were.
class DragDeltaBehaviour : public Component {
public:
    static void Describe(Fields<DragDeltaBehaviour>& fields);

    float deltaX = 0;
    float deltaY = 0;
    bool didStartTouchOnThis = false;

private:
    void Start() override;
    void Update() override;

    void BeginDrag();
    void FollowDrag();
    bool IsUnderPointer() const;
    Vector3 ToWorld(Vector2 screenPoint) const;

    /// The weight of the newest movement; below 1 it smooths the deltas.
    float _filterFactor = 1;
    bool _onlySetDeltaIfTouched = true;

    Ref<Camera> _uiCam;
    Vector3 _previousTouchPos;
    Vector2 _previousTouchScreenPos;
};

}  // namespace gorath
