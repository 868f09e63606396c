#include "tutorial/UITutorialFocusElementController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/specials/UIChargeTokenController.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/text/Strings.h"
#include "tutorial/UIFocusOverlayController.h"

namespace gorath {
namespace {

constexpr const char* liftedLayer = "UI Overlay";
constexpr int liftedOrder = 1000;

}  // namespace

void UITutorialFocusElementController::Describe(Fields<UITutorialFocusElementController>& fields) {
    fields.Base<Component>();
    fields.Add("element", &UITutorialFocusElementController::element);
    fields.Add("targetObject", &UITutorialFocusElementController::targetObject);
    fields.Add("textBoxGameObject", &UITutorialFocusElementController::textBoxGameObject);
    fields.Add("continueBtnGameObject", &UITutorialFocusElementController::continueBtnGameObject);
    fields.Add("imageArrow", &UITutorialFocusElementController::imageArrow);
    fields.Add("textTutorial", &UITutorialFocusElementController::textTutorial);
    fields.Add("textTap", &UITutorialFocusElementController::textTap);
}
GORATH_REGISTER(UITutorialFocusElementController);

void UITutorialFocusElementController::Awake() {
    if (textBoxGameObject) textBoxGameObject->SetActive(false);
    if (imageArrow) arrowDefaultPosition = imageArrow->transform()->localPosition();
    if (textTap) defaultTextColor = textTap->color;
}

void UITutorialFocusElementController::SetFocus(const std::string& text, bool tapToContinue,
                                                std::optional<Vector3> arrowPosition) {
    if (!element) return;
    if (!targetObject) {
        // Without a prepared target, the charge tokens of the element are what pulses.
        if (const Ref<UIChargeTokenController> token =
                element->GetComponentInChildren<UIChargeTokenController>(true)) {
            targetObject = token->transform();
            targetObjectDefaultScale = targetObject->localScale();
        }
    } else if (!show) {
        // A prepared target's rest scale is taken here too: left unset, the pulse would start
        // from nothing and the target would shrink to nothing when put back.
        targetObjectDefaultScale = targetObject->localScale();
    }
    // The canvas of its own draws the element above the dimming; the HUD's touch handling finds
    // it through that canvas, so no separate ray caster is added. The engine's particles keep no
    // sorting layer of their own, so there are none to move with it.
    if (!canvas) canvas = element->AddComponent<Canvas>();

    tapAnimation.Stop();
    if (textTap) {
        textTap->color = defaultTextColor.WithAlpha(0);
        textTap->text = Strings::Get("TUT_TAP_TO_CONTINUE");
        if (tapToContinue) tapAnimation = StartTask(CoTapToContinue(textTap, defaultTextColor));
    }

    if (targetObject) {
        Tween::KillAll(targetObject.get());
        targetObject->SetLocalScale(targetObjectDefaultScale);
        Tween::On(targetObject, 0.6f)
            .LocalScale(targetObjectDefaultScale * 1.5f)
            .Eased(Ease::SineOut)
            .Endless(LoopType::PingPong)
            .Unscaled();
    }

    if (textBoxGameObject) textBoxGameObject->SetActive(true);
    if (textTutorial) textTutorial->text = text;
    if (continueBtnGameObject) continueBtnGameObject->SetActive(tapToContinue);

    if (imageArrow) {
        Transform& arrow = *imageArrow->transform();
        Tween::KillAll(&arrow);
        arrow.SetLocalPosition(arrowPosition.value_or(arrowDefaultPosition));
        Tween::On(&arrow, 0.5f)
            .LocalPosition(arrow.localRotation() * Vector3{0, 25, 0})
            .Relative()
            .Eased(Ease::SineOut)
            .Endless(LoopType::PingPong)
            .Unscaled();
    }
    show = true;
}

void UITutorialFocusElementController::LateUpdate() {
    if (!show || !canvas || canvas->sortingOrder == liftedOrder) return;
    canvas->sortingOrder = liftedOrder;
    canvas->sortingLayerName = liftedLayer;
    canvas->overrideSorting = true;
}

void UITutorialFocusElementController::RemoveFocus() {
    show = false;
    if (canvas) {
        canvas->overrideSorting = false;
        // The next lift raises the canvas again only while its order is not the lifted one.
        canvas->sortingOrder = 0;
    }
    if (textBoxGameObject) textBoxGameObject->SetActive(false);
    if (imageArrow) Tween::KillAll(imageArrow->transform());
    tapAnimation.Stop();
    if (targetObject) {
        Tween::KillAll(targetObject.get());
        targetObject->SetLocalScale(targetObjectDefaultScale);
    }
}

void UITutorialFocusElementController::CleanUp() {
    if (canvas) Destroy(canvas.get());
    canvas = nullptr;
}

}  // namespace gorath
