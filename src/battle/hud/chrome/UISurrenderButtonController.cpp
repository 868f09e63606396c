/*
 * Runs the surrender button and the question it asks. Awake parks the button off screen; AnimateIn
 * and AnimateOut slide it and switch isActive, without which neither a click nor the back key does
 * anything. OpenDialog borrows the HUD's shared dialog box, and a yes there reaches
 * GameSceneController's Surrender. While that dialog is up, isClicked keeps another click from
 * opening it again.
 */
#include "battle/hud/chrome/UISurrenderButtonController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/chrome/UIDialogBoxController.h"
#include "battle/match/session/GameSceneController.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"

namespace gorath {
namespace {

constexpr Vector2 offScreen{500, 0};
// Index of the yes text in the list OpenDialog passes; the two must change together. The no text
// comes first, as index 0, and so gets the blue button.
constexpr int yesButton = 1;

}  // namespace

void UISurrenderButtonController::Describe(Fields<UISurrenderButtonController>& fields) {
    fields.Base<Component>();
    fields.Add("DebugWinButton", &UISurrenderButtonController::DebugWinButton);
}
GORATH_REGISTER(UISurrenderButtonController);

void UISurrenderButtonController::Awake() {
    image = GetComponentInChildren<Image>();
    const Ref<LayoutRect> rect = GetComponent<LayoutRect>();
    // Noted before the move off screen, since AnimateIn returns to it.
    defaultPosition = rect->anchoredPosition();
    rect->SetAnchoredPosition(offScreen);
    DebugWinButton->SetActive(HasCheats());
}

void UISurrenderButtonController::AnimateIn() {
    Tween::On(GetComponent<LayoutRect>(), 0.2f)
        .AnchoredPosition(defaultPosition)
        .Eased(Ease::CircOut);
    // Set at once, so the button already answers during the 0.2 second slide.
    isActive = true;
}

void UISurrenderButtonController::AnimateOut() {
    Tween::On(GetComponent<LayoutRect>(), 0.4f).AnchoredPosition(offScreen).Eased(Ease::CircIn);
    // Input is off from here, before the slide out has ended.
    isActive = false;
}

void UISurrenderButtonController::Update() {
    if (!isActive || !Input::GetKeyUp(Key::Escape)) return;
    UIDialogBoxController& dialog = *UIGameController::instance()->dialogBoxController;
    if (!dialog.isOpen()) return OpenDialog();
    // The back key dismisses whatever dialog is up, ours or the match's.
    dialog.Close();
    isClicked = false;
}

void UISurrenderButtonController::OnPointerDown(const PointerEvent&) {
    if (image) image->color = Color::gray;
}

void UISurrenderButtonController::OnPointerUp(const PointerEvent&) {
    if (image) image->color = Color::white;
}

void UISurrenderButtonController::OnPointerClick(const PointerEvent&) {
    if (isActive && !isClicked) OpenDialog();
}

void UISurrenderButtonController::OpenDialog() {
    UIDialogBoxController& dialog = *UIGameController::instance()->dialogBoxController;
    // Init closes any open dialog and clears both handlers, so ours go in only afterwards.
    dialog.Init(Strings::Get(StringID::INGAME_SURRENDER_DIALOG_TITLE),
                Strings::Get(StringID::INGAME_SURRENDER_DIALOG_DESCRIPTION),
                {Strings::Get(StringID::INGAME_SURRENDER_DIALOG_BUTTON_NO),
                 Strings::Get(StringID::INGAME_SURRENDER_DIALOG_BUTTON_YES)});
    isClicked = true;
    // However the dialog goes, by an answer or by another dialog put in its place, ours is no
    // longer open: a flag left set would keep the button from ever asking again.
    dialog.OnClosed = [this] { isClicked = false; };
    dialog.OnDialogButtonClick = [this](int button) {
        isClicked = false;
        // The box has closed already by now, so index 0 needs no step of its own.
        if (button == yesButton) GameSceneController::instance()->Surrender();
    };
}

}  // namespace gorath
