/*
 * Carries the target's position from the game camera's view to the interface camera's in each
 * update, by way of viewport coordinates, which both cameras share.
 */
#include "ui/framework/widgets/UIFollowTargetController.h"

#include "base/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPlane.h"

namespace gorath {

void UIFollowTargetController::Describe(Fields<UIFollowTargetController>& fields) {
    fields.Base<Component>();
    fields.Add("targetTransform", &UIFollowTargetController::targetTransform);
    fields.Add("offSet", &UIFollowTargetController::offSet);
    fields.Add("gameCamera", &UIFollowTargetController::gameCamera);
}
GORATH_REGISTER(UIFollowTargetController);

void UIFollowTargetController::Init(Transform* target, Vector3 offset, Camera* worldCamera) {
    targetTransform = target;
    offSet = offset;
    gameCamera = worldCamera;
}

void UIFollowTargetController::Awake() {
    mTrans = transform();
    uiCamera = FindCameraFor(*gameObject());
}

void UIFollowTargetController::Update() {
    // The camera may not have been found in `Awake`, so the search is repeated until it is.
    if (!uiCamera) uiCamera = FindCameraFor(*gameObject());
    if (!uiCamera || !gameCamera || !targetTransform) return;

    // Added in viewport space, so an `offSet.x` of 0.1 is a tenth of the view's width at whatever
    // distance the target is.
    const Vector3 onScreen = gameCamera->WorldToViewportPoint(targetTransform->position()) + offSet;
    mTrans->SetPosition(uiCamera->ViewportToWorldPoint(onScreen));
    const Vector3 local = mTrans->localPosition();
    // Drops the depth that came with the converted point and keeps the widget in its parent's
    // plane.
    mTrans->SetLocalPosition({local.x, local.y, 0});
}

}  // namespace gorath
