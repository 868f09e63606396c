/*
 * Drives one skin button of a hero's row. Init binds it to a hero and a skin and leaves it at
 * alpha zero, and the fades change that alpha later. The frame follows ToggleSelection, while the
 * check mark follows what UIGorathSelectorController reports as owned and chosen, so the two can
 * differ. A click plays a sound and hands index, hero and skin to OnButtonClicked; the button does
 * not move its own frame, which waits for a ToggleSelection call.
 */
#include "screens/heroes/UIGorathSkinSelectorButtonController.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/heroes/UIGorathSelectorController.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

void UIGorathSkinSelectorButtonController::Describe(
    Fields<UIGorathSkinSelectorButtonController>& fields) {
    using B = UIGorathSkinSelectorButtonController;
    fields.Base<Component>();
    fields.Add("frameParentTransform", &B::frameParentTransform);
    fields.Add("gorathSprite", &B::gorathSprite);
    fields.Add("selectedFrameSprite", &B::selectedFrameSprite);
    fields.Add("spriteCheckmarkBackground", &B::spriteCheckmarkBackground);
    fields.Add("spriteCheckmark", &B::spriteCheckmark);
}
GORATH_REGISTER(UIGorathSkinSelectorButtonController);

void UIGorathSkinSelectorButtonController::Awake() {
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->onClick.Connect(this, &UIGorathSkinSelectorButtonController::OnClick);
    }
}

Ref<Widget> UIGorathSkinSelectorButtonController::root() const {
    return GetComponent<Widget>();
}

void UIGorathSkinSelectorButtonController::Init(int index, const GorathData& hero,
                                                std::shared_ptr<GorathSkinData> skin,
                                                bool selected) {
    buttonIndex = index;
    // Only the address is kept, so the hero data must outlive the button. The skin is shared and
    // stays alive through skinData.
    gorathData = &hero;
    skinData = std::move(skin);
    ToggleSelection(selected, false);
    // Has to come after the hero and skin are stored, because it returns early while either is
    // null.
    UpdateAvailabilityState();
    if (const Ref<Widget> widget = root()) {
        widget->depth = 1;
        widget->SetAlpha(0);
    }
    const Ref<UIGorathSkinSelectorButtonController> self = this;
    // The hero is captured by reference and must still exist when the outer callback runs.
    VAssetManager::GetAssets([self, &hero](VAssetManager& assets) {
        assets.GetGorathIconAsync(hero, [self](UIOrbIconController* icons) {
            // The button may be gone by the time the icons arrive, so the captured Ref is tested
            // before anything is read through it. The skin ID is read at that moment, not when the
            // icons were asked for.
            if (!self || !icons || !self->gorathSprite || !self->skinData) return;
            self->gorathSprite->sprite = icons->GetGorathSkinSprite(self->skinData->skinID);
        });
    });
}

void UIGorathSkinSelectorButtonController::ToggleSelection(bool selected, bool animated) {
    if (spriteCheckmarkBackground) {
        spriteCheckmarkBackground->SetSpriteName(selected ? "Selector_frame_gold"
                                                          : "Selector_frame");
    }
    // Without a frame sprite the scale change below is skipped too.
    if (!selectedFrameSprite) return;
    // A tint still running from an earlier toggle would go on writing the colour over the new one.
    Tween::KillAll(selectedFrameSprite.get());
    const Color target{1, 1, 1, selected ? 1.0f : 0.0f};
    if (!animated) {
        selectedFrameSprite->color = target;
        return;
    }
    if (frameParentTransform) {
        Tween::KillAll(frameParentTransform.get());
        // A newly selected frame jumps to 1.1 and settles to 1 within 0.2 seconds. A deselected
        // one is set straight to 1, since the tween just killed may have left it in between, say
        // at 1.05.
        if (selected) {
            frameParentTransform->SetLocalScale(Vector3::one * 1.1f);
            Tween::On(frameParentTransform, 0.2f).LocalScale(Vector3::one).Eased(Ease::ExpoIn);
        } else {
            frameParentTransform->SetLocalScale(Vector3::one);
        }
    }
    Tween::On(selectedFrameSprite, 0.2f).Tint(target);
}

void UIGorathSkinSelectorButtonController::UpdateAvailabilityState() {
    if (!gorathData || !skinData) return;
    const bool owned = UIGorathSelectorController::IsPurchased(*gorathData, *skinData);
    const GorathSelection* selection = UIGorathSelectorController::OwnedSelection(*gorathData);
    // Skins are matched by ID and not by pointer, so two data objects for the same skin count as
    // equal. A hero without an owned selection has no chosen skin.
    const bool chosen = selection && selection->SelectedSkinInfo->skin &&
                        selection->SelectedSkinInfo->skin->skinID == skinData->skinID;
    if (spriteCheckmarkBackground) spriteCheckmarkBackground->gameObject()->SetActive(owned);
    if (spriteCheckmark) {
        spriteCheckmark->gameObject()->SetActive(owned);
        spriteCheckmark->SetSpriteName(chosen ? "slidein_checkmark" : "slidein_checkmark-grey");
    }
}

void UIGorathSkinSelectorButtonController::FadeIn(float delay) {
    const Ref<Widget> widget = root();
    if (!widget) return;
    Tween::KillAll(widget.get());
    // Starting again from zero keeps the button invisible for the whole delay, even if a killed
    // fade had left it half visible.
    widget->SetAlpha(0);
    Tween::On(widget, 0.05f).Alpha(1).Delay(delay);
}

void UIGorathSkinSelectorButtonController::FadeOut(float delay, bool destroy) {
    const Ref<Widget> widget = root();
    if (destroy) {
        // Moving up to the grid's parent frees the place in the row while the fade still plays. If
        // the grid has no parent, the button keeps its place until it is destroyed.
        const Ref<Transform> grid = transform()->parent();
        if (grid && grid->parent()) transform()->SetParent(grid->parent().get());
    }
    if (!widget) {
        // With no widget there is no fade whose end could destroy the button, so it goes at once
        // and the delay is not used.
        if (destroy) Destroy(gameObject().get());
        return;
    }
    Tween::KillAll(widget.get());
    auto fade = Tween::On(widget, 0.05f).Alpha(0).Delay(delay);
    if (!destroy) return;
    const Ref<UIGorathSkinSelectorButtonController> self = this;
    fade.OnComplete([self] {
        if (self) self->OnFadeOutComplete();
    });
}

void UIGorathSkinSelectorButtonController::OnFadeOutComplete() {
    Destroy(gameObject().get());
}

void UIGorathSkinSelectorButtonController::OnClick() {
    GorathAudioManager::GetMainMenuAudio().uiButtonSelect.Play();
    // Until Init has set the hero, a click sounds but reports nothing.
    if (gorathData) SafeInvoke(OnButtonClicked, buttonIndex, *gorathData, skinData);
}

void UIGorathSkinSelectorButtonController::OnDestroy() {
    if (gorathSprite) gorathSprite->sprite = nullptr;
}

}  // namespace gorath
