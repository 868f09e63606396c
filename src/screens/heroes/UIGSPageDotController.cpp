/*
 * Ties one dot to one carousel slot. Init stores the slot, requests the hero's portrait and sets
 * the check marks from the player's profile; from then on Update reads the slot's position each
 * frame and turns it into highlight, scale and glow. A click leaves through OnClickPageDot with
 * the slot's own hero record. The slot is the shared state: while it is null, Update does nothing
 * and a click only makes its sound.
 */
#include "screens/heroes/UIGSPageDotController.h"

#include <algorithm>
#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "screens/heroes/UIGorathSelectorController.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

void UIGSPageDotController::Describe(Fields<UIGSPageDotController>& fields) {
    using D = UIGSPageDotController;
    fields.Base<Component>();
    fields.Add("frameSprite", &D::frameSprite);
    fields.Add("frameActiveSprite", &D::frameActiveSprite);
    fields.Add("checkmarkSprite", &D::checkmarkSprite);
    fields.Add("checkmarkBackgroundSprite", &D::checkmarkBackgroundSprite);
    fields.Add("checkmarkBackgroundActiveSprite", &D::checkmarkBackgroundActiveSprite);
    fields.Add("gorathSprite", &D::gorathSprite);
    fields.Add("glowSprite", &D::glowSprite);
    fields.Add("pageDotScaleFactor", &D::pageDotScaleFactor);
}
GORATH_REGISTER(UIGSPageDotController);

// The two scales are worked out once, here, so a later change of pageDotScaleFactor does not reach
// them. With the default 0.75 the resting scale is 0.75 and the highlighted one 0.75 * 1.2 = 0.9.
// Both forms of the glow start unlit, and Update lights them when the dot is centred.
void UIGSPageDotController::Awake() {
    glowParticles = GetComponentInChildren<ParticleSystem>(true);
    if (glowParticles) glowParticles->Stop();
    if (glowSprite) glowSprite->SetAlpha(0);
    dotNormalScale = Vector3::one * pageDotScaleFactor;
    dotHighlightScale = dotNormalScale * 1.2f;
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->onClick.Connect(this, &UIGSPageDotController::OnClick);
    }
}

void UIGSPageDotController::Init(const Ref<GorathSelectorSlotController>& slot) {
    slotController = slot;
    if (!slot || !slot->gorathData) return;
    // The icon arrives later, when CleanUp may have destroyed this dot, so the callback tests self
    // before touching the sprite. The hero is held by reference, so its record must stay alive
    // until then.
    const Ref<UIGSPageDotController> self = this;
    VAssetManager::GetAssets([self, &hero = *slot->gorathData](VAssetManager& assets) {
        assets.GetGorathIconAsync(hero, [self](UIOrbIconController* icons) {
            if (self && icons && self->gorathSprite)
                self->gorathSprite->sprite = icons->GetGorathSkinSprite(0);
        });
    });
    UpdateAvailabilityColor();
}

// Runs from Init and again after a hero is bought, since ownership is read from the profile at the
// moment of the call. Owning the hero switches the check mark and both its backgrounds on or off
// together; how strongly the active background shows is a separate matter, set through its alpha
// in Update.
void UIGSPageDotController::UpdateAvailabilityColor() {
    if (!slotController || !slotController->gorathData) return;
    const GorathData& hero = *slotController->gorathData;
    const bool owned = UIGorathSelectorController::IsPurchased(hero);
    for (const auto& sprite :
         {checkmarkSprite, checkmarkBackgroundActiveSprite, checkmarkBackgroundSprite}) {
        if (sprite) sprite->gameObject()->SetActive(owned);
    }
    if (owned && checkmarkSprite) {
        checkmarkSprite->SetSpriteName(UIGorathSelectorController::IsSelected(hero)
                                           ? "slidein_checkmark"
                                           : "slidein_checkmark-grey");
    }
}

void UIGSPageDotController::Update() {
    if (!slotController) return;
    const Ref<Transform> row = slotController->transform()->parent();
    // The row moves while the slots keep their places in it, so the sum of both x values is the
    // slot's distance from the centre. A row at -6 with a slot at 6 gives 0, the centred case.
    const float offset =
        (row ? row->localPosition().x : 0) + slotController->transform()->localPosition().x;
    // The highlight fades out over 4 units on either side. An offset of 2 gives t = 0.5: half
    // highlight, and a scale halfway between the two, 0.825 by default. From 4 on, the highlight
    // is 0 and the scale rests at its normal value.
    const float t = 0.25f * std::abs(offset);
    const float highlight = std::max(0.0f, 1 - t);
    for (const auto& sprite : {checkmarkBackgroundActiveSprite, frameActiveSprite}) {
        if (sprite) sprite->SetAlpha(highlight);
    }
    transform()->SetLocalScale(
        Vector3::Lerp(dotHighlightScale, dotNormalScale, std::clamp(t, 0.0f, 1.0f)));
    // Lit only within 0.8 units of the centre, as 0.25 * 0.8 = 0.2.
    const bool glowing = t < 0.2f;
    if (glowSprite) glowSprite->SetAlpha(glowing ? 1.0f : 0.0f);
    // Play and Stop are called only when the state changes, not on each frame.
    if (!glowParticles || glowParticles->isPlaying() == glowing) return;
    if (glowing) {
        glowParticles->Play();
    } else {
        glowParticles->Stop();
    }
}

void UIGSPageDotController::OnClick() {
    GorathAudioManager::GetMainMenuAudio().uiButtonSelect.Play();
    if (slotController && slotController->gorathData) OnClickPageDot(*slotController->gorathData);
}

}  // namespace gorath
