/*
 * Moves a panel between its authored position and that position plus `hideOffset`. Showing and
 * hiding both go through `Slide`, which changes `isShown` first, because `restingPlace` derives
 * the goal from it. `Reset` goes to such a place without a tween. The static forms look up the
 * controller on another object and do nothing but log when it has none.
 */
#include "ui/framework/widgets/UITweenController.h"

#include <utility>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace gorath {

namespace {

Ref<UITweenController> ControllerOf(const Component& target) {
    const auto controller = target.GetComponent<UITweenController>();
    if (!controller)
        Log::Info("Cannot find UI Tween Controller on: " + target.gameObject()->path());
    return controller;
}

}  // namespace

void UITweenController::Describe(Fields<UITweenController>& fields) {
    fields.Base<Component>();
    fields.Add("hideOffset", &UITweenController::hideOffset);
    fields.Add("duration", &UITweenController::duration);
    fields.Add("startHidden", &UITweenController::startHidden);
    fields.Add("easeIn", &UITweenController::easeIn);
    fields.Add("easeOut", &UITweenController::easeOut);
}
GORATH_REGISTER(UITweenController);

void UITweenController::Awake() {
    // Read before `Reset` can move the panel, or the hidden place would be taken for the authored
    // one.
    defaultPosition = transform()->localPosition();
    Reset();
}

void UITweenController::Show(float delay) {
    Slide(true, easeIn, delay);
}

void UITweenController::Hide() {
    Slide(false, easeOut, 0);
}

void UITweenController::Reset() {
    // A slide still under way would carry the panel off the place it has just been put.
    Tween::KillAll(transform().get());
    isShown = !startHidden;
    transform()->SetLocalPosition(restingPlace());
}

void UITweenController::Slide(bool shown, Ease ease, float delay) {
    // Stores the new state and compares the old one. A second `Show` during a slide or its delay
    // therefore changes nothing, not even the delay.
    if (std::exchange(isShown, shown) == shown) return;
    // A slide the other way may still be running, and two tweens would pull at the same position.
    Tween::KillAll(transform().get());
    Tween::On(transform(), duration).LocalPosition(restingPlace()).Eased(ease).Delay(delay);
}

void UITweenController::Show(const Component& target, float delay) {
    if (const auto controller = ControllerOf(target)) controller->Show(delay);
}

void UITweenController::Hide(const Component& target) {
    if (const auto controller = ControllerOf(target)) controller->Hide();
}

void UITweenController::Reset(const Component& target) {
    if (const auto controller = ControllerOf(target)) controller->Reset();
}

}  // namespace gorath
