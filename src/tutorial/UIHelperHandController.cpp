/*
 * Plays a looping hand gesture that drags from an orb slot to a lane. StartAnimation stores the
 * slot, lane and side, clears the previous run through StopAnimation and starts CoAnimate, which
 * reads those fields afresh in each round. Each step starts its tweens and then waits at least as
 * long as they last.
 */
#include "tutorial/UIHelperHandController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/drag/UILaneHotSpotManager.h"
#include "battle/hud/hand/UIOrbPanelController.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gorath {
namespace {

/// How far from the lane's middle the drag ends.
constexpr float laneSideOffset = 30;

}  // namespace

void UIHelperHandController::Describe(Fields<UIHelperHandController>& fields) {
    fields.Base<Component>();
    fields.Add("image", &UIHelperHandController::image);
    fields.Add("animationEaseTime", &UIHelperHandController::animationEaseTime);
    fields.Add("animationTime", &UIHelperHandController::animationTime);
    fields.Add("animationDelay", &UIHelperHandController::animationDelay);
}
GORATH_REGISTER(UIHelperHandController);

void UIHelperHandController::Awake() {
    rectTransform = GetComponent<LayoutRect>();
    if (image) image->gameObject()->SetActive(false);
}

void UIHelperHandController::StartAnimation(int slot, int lane, bool toLocal) {
    orbSlotIndex = slot;
    laneID = lane;
    toLocalPlayersField = toLocal;
    // Stopping first keeps two drag loops from moving the same image.
    StopAnimation();
    // The drag runs as a task of this object, which an inactive object would never step.
    gameObject()->SetActive(true);
    coroutineAnimate = StartTask(CoAnimate());
}

void UIHelperHandController::StopAnimation() {
    coroutineAnimate.Stop();
    if (!image) return;
    // The fades hang on the image and the moves and scales on its transform, so both targets have
    // to be cleared.
    Tween::KillAll(image);
    Tween::KillAll(image->transform());
    image->gameObject()->SetActive(false);
}

Task UIHelperHandController::CoAnimate() {
    Transform& hand = *image->transform();
    for (;;) {
        const Ref<UIGameController> hud = UIGameController::instance();
        const Ref<UILaneHotSpotManager> lanes = UILaneHotSpotManager::instance();
        // Checked anew in each round, at a moment when the hand is hidden, so a HUD that has gone
        // ends the task with no hand left showing.
        if (!hud || !hud->orbPanelController || !lanes) co_return;
        const Vector3 start = hud->orbPanelController->GetUIOrbPosition(orbSlotIndex);
        // Along the HUD's own x, which is the lane's direction on every screen.
        const Vector3 side = hud->GetRectTransform()->transform()->right() *
                             (toLocalPlayersField ? -laneSideOffset : laneSideOffset) *
                             hud->GetRectTransform()->transform()->lossyScale().x;
        // The HUD's scale turns the 30 units into world units: at a scale of 0.5 the drag ends 15
        // world units from the lane position.
        const Vector3 end = lanes->GetLanePosition(laneID) + side;

        image->gameObject()->SetActive(true);
        image->color = Color::white.WithAlpha(0);
        hand.SetPosition(start);
        hand.SetLocalScale(Vector3::one * 1.5f);
        Tween::On(image, 0.15f).Alpha(1).Unscaled();
        Tween::On(&hand, 0.3f).LocalScale(Vector3::one).Eased(Ease::BackOut).Unscaled();
        co_await WaitForRealSeconds(0.8f);

        Tween::On(&hand, 1).Position(end).Unscaled();
        co_await WaitForRealSeconds(1);

        Tween::On(image, 0.15f).Alpha(0).Unscaled();
        Tween::On(&hand, 0.15f).LocalScale(Vector3::one * 1.2f).Unscaled();
        co_await WaitForRealSeconds(0.3f);

        image->gameObject()->SetActive(false);
        // The waits 0.8 + 1 + 0.3 + 2 add up to the 4.1 of cycleSeconds, so changing one means
        // changing that constant too.
        co_await WaitForRealSeconds(2);
    }
}

}  // namespace gorath
