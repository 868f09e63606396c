#pragma once

#include <vector>

#include "base/math/Curve.h"
#include "base/math/Quaternion.h"
#include "base/math/Vector3.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

class Camera;

/// The battle's camera rig: fits the view to the screen, flies in and shakes.
///
/// The fly-in moves the rig's handle and a shake moves the rig itself, so neither stops the other.
class InGameCameraController : public Monoton<InGameCameraController> {
public:
    static void Describe(Fields<InGameCameraController>& fields);

    void OnGameInit();

    /// Replaces any shake that is running or waiting.
    void Shake(float amount, float time, float delay);
    /// One frame's jitter, for an effect that calls it continuously and then resets the position.
    void ManualShake(float amount);
    void ResetShakePosition();

    void SetFovForAspectRatio();
    /// Makes every camera of the scene deaf to the pointer.
    static void DisableEventMasks();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// A window can change its shape during a match (full screen and back): the view and the
    /// lanes under the finger follow it.
    void LateUpdate() override;

    void OnTweenEnded();
    void OnGameOverScreenShown();

    Ref<Transform> cameraHandleTransform;
    std::vector<Ref<Transform>> cloudTransforms;
    /// A tenth of the field of view, by the aspect ratio less one.
    Curve FOVLookupCurve = Curve::Constant(3.4f);

    std::vector<Ref<Camera>> cams;
    Vector3 defaultPosition;
    Quaternion defaultRotation;
    float fittedAspect = 0;
    bool flownIn = false;
};

}  // namespace gorath
