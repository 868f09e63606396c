// The hero selection's purchases, its save on leaving, its confirm button and its celebration.

#include "app/GameManager.h"
#include "base/text/Str.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "gamedata/heroes/GorathData.h"
#include "screens/heroes/GorathSelectorController.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "screens/heroes/UIGSPageDotManager.h"
#include "screens/heroes/UIGorathSelectorController.h"
#include "screens/heroes/UIGorathSkinSelectorButtonManager.h"
#include "screens/heroes/UIPurchaseButtonController.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/widgets/UITweenController.h"

namespace gorath {

namespace {

LocalPlayerManager& Profile() {
    return GameManager::PlayerProfile();
}
OtherPopUpManager& Popups() {
    return *UIController::instance()->otherPopupManager;
}

/// A price in tokens stands beside the token icon; a price in gold stands alone.
void ShowPrice(UIPurchaseButtonController& button, GameCurrencyConstants currency, int price) {
    button.Show(std::to_string(price), currency == GameCurrencyConstants::Token, "btn_play");
}

}  // namespace

// Chooses what the button offers for the hero and skin now in front. An owned hero with an owned
// skin, or with none shown, can be selected; an owned hero with a skin not yet owned shows the
// skin's price; otherwise the hero has to be bought first. It is called on every frame while the
// row rests, so the answer follows the profile and the shown skin without any notice.
void UIGorathSelectorController::UpdateConfirmButton() {
    if (!purchaseButtonController || !gorathSelectorController ||
        gorathSelectorController->slotControllers.empty()) {
        return;
    }
    const auto slot = gorathSelectorController->GetActiveGorathSlotController();
    const GorathData& hero = *slot->gorathData;
    const std::shared_ptr<GorathSkinData> skin = slot->shownSkin();
    GameCurrencyConstants currency = GameCurrencyConstants::Token;
    int price = 0;
    if (IsPurchased(hero)) {
        if (!skin || IsPurchased(hero, *skin)) {
            return purchaseButtonController->Show(Strings::Get("GORATH_SELECTOR_SELECT_TEXT"),
                                                  false, "blue_base");
        }
        GetPrice(skin->prices, currency, price);
        return ShowPrice(*purchaseButtonController, currency, price);
    }
    // A skin with an id other than 0 cannot be bought before its hero, so the button turns into a
    // grey hint. With id 0, or no skin, it shows the hero's price.
    if (skin && skin->skinID != 0) {
        const std::string text = Str::Replace(Strings::Get("GORATH_SELECTOR_UNLOCK_TO_BUY"),
                                              "[gorath]", hero.localizedName());
        // Colour channels run from 0 to 1, so 100 of 255 becomes about 0.39.
        constexpr float grey = 100.0f / 255;
        return purchaseButtonController->Show(text, false, "btn_play", {grey, grey, grey, 1});
    }
    GetPrice(hero.prices, currency, price);
    ShowPrice(*purchaseButtonController, currency, price);
}

void UIGorathSelectorController::SelectButtonClicked() {
    // Not before the models are in (the shown skins are not known yet), nor in the celebration,
    // whose release already leaves: a second purchase or a save could start under it.
    if (!isInteractable || gorathSelectorController->slotControllers.empty()) return;
    const auto slot = gorathSelectorController->GetActiveGorathSlotController();
    const GorathData& hero = *slot->gorathData;
    const std::shared_ptr<GorathSkinData> skin = slot->shownSkin();
    // The same cases as in UpdateConfirmButton, so a click does what the button shows; the two
    // must change together. The case of the grey hint falls through below and does nothing.
    if (IsPurchased(hero)) {
        if (!skin || IsPurchased(hero, *skin)) return SaveAndExitGorathSelection();
        return PurchaseGorathSkin(slot);
    }
    if (!skin || skin->skinID == 0) PurchaseGorath(slot);
}

// The path shared by both kinds of purchase: check the funds, ask the player to confirm, send the
// request, then run onSuccess if the reply is good. Each step runs in the callback of the one
// before, long after this call may have returned, so the lambdas keep their own copies of the
// name, the price and both actions.
void UIGorathSelectorController::Buy(const PriceList& prices, const GorathData& hero,
                                     Action<GameCurrencyConstants, PlayerCallback> send,
                                     Action<> onSuccess) {
    GameCurrencyConstants currency = GameCurrencyConstants::Token;
    int price = 0;
    // Worked out once, so the check, the confirmation and the request all use the same currency.
    GetPrice(prices, currency, price);
    const Ref<UIGorathSelectorController> self = this;
    const std::string name = hero.localizedName();
    Popups().ValidateIfNotEnoughCurrency(price, currency, [=](bool valid) {
        if (!self) return;
        SafeInvoke(self->_OnCelebrate, false);
        Popups().ConfirmPurchaseWrapper(valid, name, price, currency, [=] {
            // Raised only after the player confirms and lowered on the reply, so input is held
            // back just while the request is under way.
            Popups().ActivateBlocker(true);
            send(currency, [=](const DownloadResult& result, const auto&) {
                Popups().ActivateBlocker(false);
                result.Validate({.success = [=] {
                    // The success actions use the bare this pointer, so this test is what keeps
                    // them from running after the screen is gone.
                    if (self) onSuccess();
                }});
            });
        });
    });
}

// The hero's record is held by reference until the reply arrives, so it must outlive the request.
// The slot must have a hero, as it is read without a test.
void UIGorathSelectorController::PurchaseGorath(const Ref<GorathSelectorSlotController>& slot) {
    const GorathData& hero = *slot->gorathData;
    Buy(
        hero.prices, hero,
        [&hero](GameCurrencyConstants currency, PlayerCallback reply) {
            Profile().PurchaseGorath(hero, currency, std::move(reply));
        },
        [this, &hero] {
            SafeInvoke(_OnCelebrate, true);
            // Puts the new hero in its first skin; a hero without skins keeps what it shows.
            if (!hero.skins.empty()) gorathSelectorController->OnClickSetSkin(hero, hero.skins[0]);
            // The profile now lists the hero as owned, so the button, the locks and the dots are
            // each made to read it again.
            UpdateConfirmButton();
            if (skinSelector) skinSelector->UpdateLockedIcons();
            if (pageDotManager) pageDotManager->UpdateAvailabilityColor();
            // Has to come last: it hides the confirm button, which UpdateConfirmButton would
            // otherwise bring back.
            ZoomInForCelebration(hero.localizedName());
        });
}

void UIGorathSelectorController::PurchaseGorathSkin(const Ref<GorathSelectorSlotController>& slot) {
    const GorathData& hero = *slot->gorathData;
    // Held from the click to the reply, so the price, the request and the name celebrated all
    // belong to the same skin, even if another is on show by then.
    const std::shared_ptr<GorathSkinData> skin = slot->shownSkin();
    if (!skin) return;
    Buy(
        skin->prices, hero,
        [&hero, skin](GameCurrencyConstants currency, PlayerCallback reply) {
            Profile().PurchaseOutfit(hero, *skin, currency, std::move(reply));
        },
        [this, skin] {
            SafeInvoke(_OnCelebrate, true);
            // The dots are not refreshed as they are after buying a hero, since their check marks
            // depend on the hero and not on its skins.
            UpdateConfirmButton();
            if (skinSelector) {
                skinSelector->ToggleSkinButtons(false);
                skinSelector->UpdateLockedIcons();
            }
            ZoomInForCelebration(skin->localizedName());
        });
}

// Starts the chain that ends in leaving: the hero is saved first, then the skins, and the leave
// action runs only when both have succeeded. A failure on the way keeps the screen open.
void UIGorathSelectorController::SaveAndExitGorathSelection() {
    GorathAudioManager::GetMainMenuAudio().uiSelectGorathOutfit.Play();
    if (gorathSelectorController->slotControllers.empty()) return;
    const GorathData* hero = gorathSelectorController->GetActiveGorathSlotController()->gorathData;
    if (!hero) return;
    SelectGorathStep(*hero);
}

// The hero is held by reference across the request and any retries, so its record must outlive
// them.
void UIGorathSelectorController::SelectGorathStep(const GorathData& hero) {
    Popups().ActivateBlocker(true);
    const Ref<UIGorathSelectorController> self = this;
    Profile().SelectGorath(hero, [self, &hero](const DownloadResult& result, const auto&) {
        // Retry repeats this step alone, for the hero it was sent for, without the sound again.
        const Action<> retry = [self, &hero] {
            if (self) self->SelectGorathStep(hero);
        };
        // Lowered on every reply, as a purchase's is, not only before the skins are saved: a
        // failure's popup is not left under a raised blocker.
        Popups().ActivateBlocker(false);
        result.Validate({.success =
                             [self] {
                                 // The leave action is handed on as the callback for the skins, so
                                 // it waits for their reply too.
                                 if (self) self->SaveSkinSelections(self->_BackbtnPressed);
                             },
                         .retry = retry});
    });
}

// Sends the shown skin of every slot in one request, not just that of the active hero. Slots
// showing no skin are left out.
void UIGorathSelectorController::SaveSkinSelections(Action<> callback) {
    Popups().ActivateBlocker(true);
    LocalPlayerManager::SkinChoices choices;
    for (const auto& slot : gorathSelectorController->slotControllers) {
        // The map receives bare pointers, and the local handle ends with each pass, so the skin
        // records have to be kept alive by their owners.
        if (const auto skin = slot->shownSkin()) choices[slot->gorathData] = skin.get();
    }
    const Ref<UIGorathSelectorController> self = this;
    Profile().SelectOutfits(choices, [self, callback](const DownloadResult& result, const auto&) {
        Popups().ActivateBlocker(false);
        const Action<> retry = [self, callback] {
            // Gathers the choices afresh and raises the blocker again, while the callback stays
            // the same.
            if (self) self->SaveSkinSelections(callback);
        };
        result.Validate({.success = [callback] { SafeInvoke(callback); }, .retry = retry});
    });
}

// Needs the carousel and expects the purchase to be finished. The text is the localized name of
// the hero or skin just bought.
void UIGorathSelectorController::ZoomInForCelebration(const std::string& unlocktext) {
    // Closed before the panels are hidden, because OnEndOfFrame would otherwise show the info
    // panel and the confirm button again on the next frame.
    isInteractable = false;
    HidePanels();
    // Only slides the dots away; they stay alive until the screen's own Hide cleans them up.
    if (pageDotManager) pageDotManager->Hide();
    if (buttonContainerTranform) {
        // Buttons pinned to the screen's edges keep their place whatever their parent does, so
        // each slides by itself, out over the nearer side; one already sliding out (the price
        // button) goes its own way.
        for (const Ref<Transform>& button : buttonContainerTranform->children()) {
            if (Tween::IsTweening(button.get())) continue;
            // A button at x = -120 ends at -620, one at 120 ends at 620, and one exactly at 0 goes
            // right.
            const float away = button->localPosition().x < 0 ? -500.0f : 500.0f;
            Tween::On(button, 0.3f)
                .LocalPosition(button->localPosition() + Vector3{away, 0, 0})
                .Eased(Ease::SineIn);
        }
    }
    if (unlockedHeaderLabel) {
        unlockedHeaderLabel->text = Strings::Get("CELEBRATION_PRIZE_YOU_HAVE_UNLOCKED");
        UITweenController::Show(*unlockedHeaderLabel, 0.2f);
    }
    if (unlockedNameLabel) {
        unlockedNameLabel->text = unlocktext;
        UITweenController::Show(*unlockedNameLabel, 0.4f);
    }
    // Once the camera has come close, since a tap before then would leave just as well.
    if (unlockedTapHintLabel) UITweenController::Show(*unlockedTapHintLabel, 1.2f);
    gorathSelectorController->ShowCelebration();
    gorathSelectorController->CameraZoomIn(3);
    // Darkens from the 0.6 that Show set, and the next Show puts it back.
    if (vignetteTexture) Tween::On(vignetteTexture, 2).Alpha(0.8f);
    // From here on Update takes any pointer release as the wish to leave. With isInteractable off,
    // the confirm button can start nothing in the meantime.
    tapToExit = true;
}

}  // namespace gorath
