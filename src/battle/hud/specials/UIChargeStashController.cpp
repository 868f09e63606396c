/*
 * Slides the badge between its resting place and a hidden one, and pops the number at each update.
 * Start records the resting place and then hides the badge, so both slides depend on it having
 * run.
 */
#include "battle/hud/specials/UIChargeStashController.h"

#include <algorithm>
#include <string>

#include "base/reflect/Fields.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace gorath {

void UIChargeStashController::Describe(Fields<UIChargeStashController>& fields) {
    fields.Base<Component>();
    fields.Add("_tokenIconTransform", &UIChargeStashController::_tokenIconTransform);
    fields.Add("textChargeCount", &UIChargeStashController::textChargeCount);
    fields.Add("imageChargeToken", &UIChargeStashController::imageChargeToken);
    fields.Add("offset", &UIChargeStashController::offset);
    fields.Add("offWhite", &UIChargeStashController::offWhite);
}
GORATH_REGISTER(UIChargeStashController);

void UIChargeStashController::Start() {
    const Ref<LayoutRect> rect = GetComponent<LayoutRect>();
    defaultPosition = rect->anchoredPosition();
    rect->SetAnchoredPosition(defaultPosition + Vector2{offset, 0});
}

void UIChargeStashController::AnimateIn() {
    SlideTo(defaultPosition);
}

void UIChargeStashController::AnimateOut() {
    SlideTo(defaultPosition + Vector2{offset, 0});
}

void UIChargeStashController::SlideTo(Vector2 position) {
    Tween::On(GetComponent<LayoutRect>(), 0.5f).AnchoredPosition(position);
}

void UIChargeStashController::UpdateChargeCount(int count) {
    // The text is held to 0 to 9999 but the colour looks at the raw count: 12000 reads 9999 in
    // off-white, and -2 reads 0 in red.
    textChargeCount->text = std::to_string(std::clamp(count, 0, 9999));
    textChargeCount->color = count > 0 ? offWhite : Color{1, 0, 0, 1};

    const Ref<Transform> label = textChargeCount->transform();
    // A pop still running is ended first, or it would go on shrinking the label against the new
    // one.
    Tween::KillAll(label);
    label->SetLocalScale(Vector3::one * 1.2f);
    Tween::On(label, 0.1f).LocalScale(Vector3::one);
}

}  // namespace gorath
