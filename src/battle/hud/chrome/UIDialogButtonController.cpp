/*
 * Shows one dialog button and passes its clicks on with the index it was given. Init picks the
 * background and signs the label up with a refresher found above it, and OnDestroy signs it off
 * again. The pointer handlers tint the background while the button is pressed.
 */
#include "battle/hud/chrome/UIDialogButtonController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/widgets/UITextRefresher.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"

namespace gorath {

void UIDialogButtonController::Describe(Fields<UIDialogButtonController>& fields) {
    fields.Base<Component>();
    fields.Add("spriteNormal", &UIDialogButtonController::spriteNormal);
    fields.Add("spriteBlue", &UIDialogButtonController::spriteBlue);
    fields.Add("imageBackground", &UIDialogButtonController::imageBackground);
    fields.Add("textButton", &UIDialogButtonController::textButton);
}
GORATH_REGISTER(UIDialogButtonController);

void UIDialogButtonController::Init(const std::string& text, int index) {
    id = index;
    // Index 0 gets the blue sprite, 1 and up the normal one.
    imageBackground->sprite = index == 0 ? spriteBlue : spriteNormal;
    textButton->text = text;
    refresher = GetComponentInParent<UITextRefresher>();
    if (refresher) refresher->Add(textButton);
}

void UIDialogButtonController::OnDestroy() {
    // Null when Init found no refresher or never ran.
    if (refresher) refresher->Remove(textButton);
}

void UIDialogButtonController::OnPointerDown(const PointerEvent&) {
    imageBackground->color = Color::gray;
}

void UIDialogButtonController::OnPointerUp(const PointerEvent&) {
    imageBackground->color = Color::white;
}

void UIDialogButtonController::OnPointerClick(const PointerEvent&) {
    if (OnButtonClick) OnButtonClick(id);
}

}  // namespace gorath
