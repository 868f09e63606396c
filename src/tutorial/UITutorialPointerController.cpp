/*
 * Bobs an object between a remembered local position and that position plus an offset.
 * StartAnimating shows the picture and starts an endless tween, which runs until StopAnimating
 * kills it.
 */
#include "tutorial/UITutorialPointerController.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gorath {

void UITutorialPointerController::Describe(Fields<UITutorialPointerController>& fields) {
    fields.Base<Component>();
    fields.Add("offSet", &UITutorialPointerController::offSet);
    fields.Add("animationTime", &UITutorialPointerController::animationTime);
    fields.Add("image", &UITutorialPointerController::image);
}
GORATH_REGISTER(UITutorialPointerController);

void UITutorialPointerController::Awake() {
    rectTransform = GetComponent<LayoutRect>();
    if (image) image->SetActive(false);
}

void UITutorialPointerController::StartAnimating() {
    Transform& own = *transform();
    // Taken only once, because StopAnimating may leave the pointer partway through a bob. Taking
    // it again at y + 12, say, would shift the whole bob up by 12 on the next start.
    if (!isPositionSet) {
        defaultPosition = own.localPosition();
        isPositionSet = true;
    }
    Tween::KillAll(transform());
    if (image) image->SetActive(true);
    own.SetLocalPosition(defaultPosition);
    Tween::On(&own, animationTime)
        .LocalPosition(defaultPosition + offSet)
        .Eased(Ease::SineOut)
        .Endless(LoopType::PingPong)
        .Unscaled();
}

void UITutorialPointerController::StopAnimating() {
    Tween::KillAll(transform());
    if (image) image->SetActive(false);
}

}  // namespace gorath
