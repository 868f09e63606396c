/*
 * Fits the field of view to the screen's shape, runs the opening fly-in and shakes the rig. Awake
 * collects the cameras and the rest pose on which the other methods rely. OnGameInit then animates
 * the handle and the clouds, and OnTweenEnded marks the flight as over and matches the lane hot
 * spots to the view. From then on LateUpdate repeats that match whenever the aspect ratio changes.
 */
#include "battle/presentation/scenery/camera/InGameCameraController.h"

#include <iterator>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/hud/drag/UILaneHotSpotManager.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/config/Globals.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

constexpr Vector3 flyInPosition{0, -0.5f, -5};
constexpr float flyInPitch = 4;

struct Tilt {
    float from;
    float to;
};
// Pitches at the start and end of the fly-in, paired by index with cloudTransforms.
constexpr Tilt cloudTilts[] = {{3.5f, -5}, {3, 0}};

}  // namespace

GORATH_REGISTER(InGameCameraController);

void InGameCameraController::Describe(Fields<InGameCameraController>& fields) {
    fields.Base<Component>();
    fields.Add("cameraHandleTransform", &InGameCameraController::cameraHandleTransform);
    fields.Add("cloudTransforms", &InGameCameraController::cloudTransforms);
    fields.Add("FOVLookupCurve", &InGameCameraController::FOVLookupCurve);
}

void InGameCameraController::Awake() {
    cams = GetComponentsInChildren<Camera>();
    defaultPosition = transform()->localPosition();
    defaultRotation = transform()->localRotation();
    // Needs cams filled first, as it sets the field of view on each of them.
    SetFovForAspectRatio();
}

void InGameCameraController::OnEnable() {
    InGameEvents::OnGameOverScreenShown().Connect(this,
                                                  &InGameCameraController::OnGameOverScreenShown);
}

void InGameCameraController::OnDisable() {
    InGameEvents::OnGameOverScreenShown().DisconnectAll(this);
}

void InGameCameraController::SetFovForAspectRatio() {
    // Rounding to two decimals keeps tiny differences from causing a refit. At 1920 by 1080 the
    // ratio becomes 1.78, the curve is read at 0.78, and the default constant of 3.4 gives a field
    // of view of 34.
    const auto aspect = static_cast<float>(Math::Round(Screen::aspect(), 2));
    fittedAspect = aspect;
    for (Camera* camera : cams) camera->fieldOfView = FOVLookupCurve.Evaluate(aspect - 1) * 10;
}

void InGameCameraController::LateUpdate() {
    if (static_cast<float>(Math::Round(Screen::aspect(), 2)) == fittedAspect) return;
    SetFovForAspectRatio();
    // Before the fly-in ends the lanes are matched at its end anyway.
    if (flownIn) UILaneHotSpotManager::instance()->MatchUILaneHotSpotWithGameCamera();
}

void InGameCameraController::OnGameInit() {
    if (Globals::devMode()) {
        OnTweenEnded();
        return;
    }
    const float seconds = InterfaceStaticData::gameSettings()->gameFlyinTime;
    // The handle's present pose is read as the tween's goal before the lines below move it to the
    // starting pose. In the other order it would fly to where it already is.
    Tween::On(cameraHandleTransform, seconds)
        .LocalPosition(cameraHandleTransform->localPosition())
        .LocalRotation(cameraHandleTransform->localRotation())
        .Eased(Ease::SineInOut)
        .OnComplete([this] { OnTweenEnded(); });
    cameraHandleTransform->SetLocalPosition(flyInPosition);
    cameraHandleTransform->SetLocalEulerAngles({flyInPitch, 0, 0});

    for (std::size_t i = 0; i < std::size(cloudTilts); ++i) {
        // at() throws if fewer than two cloud transforms are assigned.
        const Ref<Transform> clouds = cloudTransforms.at(i);
        clouds->SetLocalEulerAngles({cloudTilts[i].from, 0, 0});
        Tween::On(clouds, seconds)
            .LocalRotation(Quaternion::Euler({cloudTilts[i].to, 0, 0}))
            .Eased(Ease::SineInOut);
    }
}

void InGameCameraController::OnTweenEnded() {
    flownIn = true;
    UILaneHotSpotManager::instance()->MatchUILaneHotSpotWithGameCamera();
}

void InGameCameraController::Shake(float amount, float time, float delay) {
    // Starts from the rest pose, so an interrupted shake leaves no offset behind for the next one.
    ResetShakePosition();
    Tween::On(transform(), time).ShakeLocalPosition({amount, amount, 0}).Delay(delay);
}

void InGameCameraController::ManualShake(float amount) {
    const Vector3 offset{Random::Range(0.0f, amount), Random::Range(0.0f, amount), 0};
    // The offset is added to the rest position and not to the current one, so repeated calls do
    // not drift.
    transform()->SetLocalPosition(defaultPosition + offset);
}

void InGameCameraController::ResetShakePosition() {
    Tween::KillAll(transform());
    transform()->SetLocalPosition(defaultPosition);
    transform()->SetLocalRotation(defaultRotation);
}

void InGameCameraController::OnGameOverScreenShown() {
    // Turns off just the cameras found below this rig in Awake, whereas DisableEventMasks goes
    // through Camera::allCameras().
    for (Camera* camera : cams) camera->SetEnabled(false);
}

void InGameCameraController::DisableEventMasks() {
    for (Camera* camera : Camera::allCameras()) camera->eventMask = {};
}

}  // namespace gorath
