/*
 * Slides a confirm button between its resting place and a place shifted by offset, and dresses it
 * with what Show is given. isShown tells which end the button is at or heading for, so a repeated
 * Show changes the look without restarting the slide, and a repeated Hide does nothing. Awake must
 * run first, as it records the resting place that both slides are measured from.
 */
#include "screens/heroes/UIPurchaseButtonController.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath {

void UIPurchaseButtonController::Describe(Fields<UIPurchaseButtonController>& fields) {
    using P = UIPurchaseButtonController;
    fields.Base<Component>();
    fields.Add("label", &P::label);
    fields.Add("spriteButtonBackground", &P::spriteButtonBackground);
    fields.Add("spriteCurrency", &P::spriteCurrency);
    fields.Add("selectSprite", &P::selectSprite);
    fields.Add("buySprite", &P::buySprite);
    fields.Add("offset", &P::offset);
}
GORATH_REGISTER(UIPurchaseButtonController);

void UIPurchaseButtonController::Awake() {
    // Read before the shift, or the hidden place would become the resting one. With the default
    // offset, a button laid out at y = 50 starts at y = -150.
    defaultPosition = transform()->localPosition();
    transform()->SetLocalPosition(defaultPosition + offset);
    // The screen does the select button's work; this one only sounds.
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->onClick.Connect(this, &UIPurchaseButtonController::OnClick);
    }
}

void UIPurchaseButtonController::Show(const std::string& text, bool showToken,
                                      const std::string& buttonSprite, Color tint) {
    if (label) {
        label->text = text;
        // The text makes room for the token icon at its left.
        const float share = showToken ? 0.2f : 0.07f;
        // For a label 200 wide this gives x = -40 with the token icon and x = -14 without it.
        label->transform()->SetLocalPosition({-static_cast<float>(label->width()) * share, 0, 0});
    }
    if (spriteCurrency) spriteCurrency->gameObject()->SetActive(showToken);
    if (spriteButtonBackground) {
        // The two faces the screen names are drawn by the interface kit's own button sprites.
        spriteButtonBackground->SetSpriteName(buttonSprite == "blue_base" ? selectSprite
                                                                          : buySprite);
        spriteButtonBackground->color = tint;
    }
    if (!isShown) {
        // Stops a slide-out still under way, which would otherwise pull the same transform the
        // other way.
        Tween::KillAll(transform().get());
        Tween::On(transform(), 0.3f).LocalPosition(defaultPosition).Eased(Ease::SineOut);
    }
    isShown = true;
}

void UIPurchaseButtonController::Hide() {
    if (!isShown) return;
    Tween::KillAll(transform().get());
    Tween::On(transform(), 0.3f).LocalPosition(defaultPosition + offset).Eased(Ease::SineIn);
    isShown = false;
}

void UIPurchaseButtonController::OnClick() {
    GorathAudioManager::GetMainMenuAudio().uiButtonSelect.Play();
}

}  // namespace gorath
