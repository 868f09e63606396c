/*
 * Runs the hero selection screen from opening to teardown. Show creates the carousel and connects
 * the dots, skin buttons and info panel to it; LoadSkins stores the owner's actions and opens
 * input once the skins are loaded; OnEndOfFrame then turns drags into carousel movement and hides
 * or restores the panels around it. Two flags steer the input: isInteractable admits drags and the
 * confirm button, tapToExit makes the next pointer release leave the screen. Hide undoes what Show
 * built. The static functions answer questions of ownership and price from the player's profile
 * and the design data.
 */
#include "screens/heroes/UIGorathSelectorController.h"

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/Delay.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/heroes/GSScrollablePanelController.h"
#include "screens/heroes/GorathSelectorController.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "screens/heroes/UIGSInfoPanelController.h"
#include "screens/heroes/UIGSPageDotManager.h"
#include "screens/heroes/UIGorathSkinSelectorButtonManager.h"
#include "screens/heroes/UIPurchaseButtonController.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/widgets/UITweenController.h"

namespace gorath {

namespace {

LocalPlayerManager& Profile() {
    return GameManager::PlayerProfile();
}
const MainMenuAudio& Sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}

}  // namespace

void UIGorathSelectorController::Describe(Fields<UIGorathSelectorController>& fields) {
    using U = UIGorathSelectorController;
    fields.Base<UIModule>();
    fields.Add("gorathSelectorPrefab", &U::gorathSelectorPrefab);
    fields.Add("pageDotManager", &U::pageDotManager);
    fields.Add("skinSelector", &U::skinSelector);
    fields.Add("infoPanelController", &U::infoPanelController);
    fields.Add("scrollablePanelController", &U::scrollablePanelController);
    fields.Add("purchaseButtonController", &U::purchaseButtonController);
    fields.Add("buttonContainerTranform", &U::buttonContainerTranform);
    fields.Add("unlockedHeaderLabel", &U::unlockedHeaderLabel);
    fields.Add("unlockedNameLabel", &U::unlockedNameLabel);
    fields.Add("unlockedTapHintLabel", &U::unlockedTapHintLabel);
    fields.Add("vignetteTexture", &U::vignetteTexture);
    // The screen's buttons call these through their bindings in the screen's template.
    fields.Operation("SelectButtonClicked", &U::SelectButtonClicked);
    fields.Operation("BackButtonClicked", &U::BackButtonClicked);
    fields.Operation("SkinsToggleButtonClicked", &U::SkinsToggleButtonClicked);
}
GORATH_REGISTER(UIGorathSelectorController);

void UIGorathSelectorController::Awake() {
    // Opened straight from the developers' tools, the design data may not be there yet.
    if (!StaticDataManager::isLoaded())
        Scenes::LoadInBackground("DevLoadScene", SceneMode::Additive);
}

void UIGorathSelectorController::Start() {
    StartTask(InitWhenDesignDataLoaded());
}

Task UIGorathSelectorController::InitWhenDesignDataLoaded() {
    // The manager that made the screen has run `Init` already, before any design data could be
    // there when opened from the developers' tools. This screen keeps the base `Init`, which holds
    // nothing that a second run would repeat.
    while (!StaticDataManager::isLoaded()) co_await NextFrame();
    Init();
}

// The result points into the profile's own record and is not a copy, so callers use it at once and
// do not keep it.
const GorathSelection* UIGorathSelectorController::OwnedSelection(const GorathData& gorathData) {
    // Design records are matched by id: the profile may hold its own copy of the record.
    for (const auto& [data, selection] : Profile().Model->OwnedGoraths) {
        if (data->ID == gorathData.ID) return selection.get();
    }
    return nullptr;
}

bool UIGorathSelectorController::IsSelected(const GorathData& gorathData) {
    const auto& selected = Profile().Model->SelectedGorath;
    // No selected hero, or a selection without design data, counts as not selected.
    return selected && selected->Gorath->gorathData &&
           selected->Gorath->gorathData->ID == gorathData.ID;
}

bool UIGorathSelectorController::IsPurchased(const GorathData& gorathData) {
    return OwnedSelection(gorathData) != nullptr;
}

// A skin of a hero the player lacks is never owned. The id is looked up among this hero's owned
// skins only, so equal ids under two heroes cannot be confused. Entries without a skin are passed
// over.
bool UIGorathSelectorController::IsPurchased(const GorathData& gorathData,
                                             const GorathSkinData& gorathSkinData) {
    const auto selection = OwnedSelection(gorathData);
    if (!selection) return false;
    return std::ranges::any_of(selection->OwnedSkins, [&](const auto& info) {
        return info->skin && info->skin->skinID == gorathSkinData.skinID;
    });
}

// The order of the list decides, not the size of the amounts: with amounts 0, 50 and 80 the second
// currency is taken, at 50. Both outputs are written on either path, so callers need not rely on
// their starting values.
void UIGorathSelectorController::GetPrice(const PriceList& prices,
                                          GameCurrencyConstants& currencyType, int& price) {
    for (const auto& [currency, amount] : prices) {
        if (amount <= 0) continue;
        currencyType = currency;
        price = amount;
        return;
    }
    currencyType = GameCurrencyConstants::Token;
    price = -1;
}

void UIGorathSelectorController::Show(Action<> callback) {
    const Ref<UIGorathSelectorController> self = this;
    // The setup waits for the base class to finish showing, by which time the screen may be gone,
    // hence the test of self. Input stays closed throughout; LoadSkins opens it.
    UIModule::Show([self, callback = std::move(callback)] {
        if (!self) return;
        // A celebration sets this flag and darkens the vignette to 0.8, so both are put back for a
        // fresh opening.
        self->tapToExit = false;
        if (self->vignetteTexture) self->vignetteTexture->color.a = 0.6f;
        self->gorathSelectorController =
            UIScreen::CreateModule<GorathSelectorController>(self->gameObject().get());
        // The carousel's template gives the row its own scale among the widgets, where the
        // tenfold scale of a row seen through its own camera would throw it off the screen; the
        // completion has nothing left to do.
        self->gorathSelectorController->Show({}, [self] {
            // LoadSkins is what stores this action, so it may still be empty on the first opening.
            if (self && self->_OnCelebrate) self->_OnCelebrate(false);
        });
        GorathSelectorController& carousel = *self->gorathSelectorController;
        // Null when the carousel has no slots; the scroll panel is then left without a target.
        const auto active = self->ActiveSlot();
        if (self->scrollablePanelController && active) {
            self->scrollablePanelController->Init(carousel.worldCamera(), active->transform());
        }
        if (self->pageDotManager) {
            // Each dot keeps a reference to its slot, so the carousel has to exist by now. The
            // connection made below is undone in Hide.
            self->pageDotManager->Init(carousel.slotControllers);
            self->pageDotManager->OnClickPageDot.Connect(self.get(),
                                                         &UIGorathSelectorController::ClickPageDot);
        }
        if (self->skinSelector) self->skinSelector->uiGorathSelectorController = self;
        self->ActivateSkinSelection();
        if (self->infoPanelController) {
            self->infoPanelController->Show(active);
            const Ref<UIGSInfoPanelController> panel = self->infoPanelController;
            // Replaced on every opening. SkinButtonClicked calls it after the carousel has
            // accepted a skin, which keeps the mastery display in step with the model.
            self->_skinSelected = [panel](const std::shared_ptr<GorathSkinData>& skin,
                                          const GorathData& hero) {
                if (panel) panel->SetMasteryForSkinSelection(skin, hero);
            };
        }
        self->UpdateConfirmButton();
        if (self->buttonContainerTranform) self->buttonContainerTranform->SetLocalPosition({});
        for (const auto& label :
             {self->unlockedHeaderLabel, self->unlockedNameLabel, self->unlockedTapHintLabel}) {
            // Takes back the three lines that a celebration may have brought up.
            if (label) UITweenController::Reset(*label);
        }
        // Comes last, so that the owner finds the carousel and the panels already connected.
        SafeInvoke(callback);
    });
}

Ref<GorathSelectorSlotController> UIGorathSelectorController::ActiveSlot() const {
    // Asks the carousel for its active slot only when there is one to return, which lets callers
    // treat null as having no hero to work on.
    if (!gorathSelectorController || gorathSelectorController->slotControllers.empty()) {
        return nullptr;
    }
    return gorathSelectorController->GetActiveGorathSlotController();
}

void UIGorathSelectorController::ActivateSkinSelection() {
    if (skinSelector) skinSelector->ActivateSkinSelection(ActiveSlot());
}

// Needs the carousel that Show makes, as the waiting condition reads it directly. The actions are
// stored at once, so the back button works while the skins still load; dragging and confirming
// wait for isInteractable.
void UIGorathSelectorController::LoadSkins(Action<> callback, Action<> OnBackBtnPressed,
                                           Action<bool> OnCelebrate) {
    _BackbtnPressed = std::move(OnBackBtnPressed);
    _OnCelebrate = std::move(OnCelebrate);
    const Ref<UIGorathSelectorController> self = this;
    ExtensionMethods::DelayUntilCondition(
        this, [self] { return self && self->gorathSelectorController->IsSkinsLoaded(); },
        [self, callback = std::move(callback)] {
            if (!self) return;
            self->isInteractable = true;
            SafeInvoke(callback);
        });
}

void UIGorathSelectorController::HidePanels() {
    if (infoPanelController) infoPanelController->Hide();
    if (purchaseButtonController) purchaseButtonController->Hide();
}

// Each frame falls into one of three cases: dragging, just released, or settling. Dragging moves
// the row and hides the panels; a row that still counts as moving without a drag is told to
// decelerate; after that the panels come back during the glide.
void UIGorathSelectorController::OnEndOfFrame() {
    if (!gorathSelectorController) return;
    GorathSelectorController& carousel = *gorathSelectorController;
    if (isInteractable && scrollablePanelController && !carousel.slotControllers.empty()) {
        const Vector3 delta = scrollablePanelController->worldDelta();
        // Reset right after reading, so the next frame measures only its own movement and none is
        // applied twice.
        scrollablePanelController->ResetLastWorldPosition();
        const Tween& glide = carousel.decelerateTween;
        if (scrollablePanelController->isDragging) {
            carousel.Move(delta);
            if (skinSelector) skinSelector->DeactivateSkinSelection();
            HidePanels();
        } else if (carousel.isMoving) {
            carousel.Decelerate();
            // Picks the skin buttons for the active slot as soon as the slowdown begins, while the
            // info panel and the price wait for the glide.
            ActivateSkinSelection();
        } else if (glide.totalDuration() <= 0 || glide.elapsed() / glide.totalDuration() > 0.3f) {
            ActivateSkinSelection();
            // Reached once over 30% of the glide has passed: with a glide of 1 second, after 0.3
            // seconds. A duration of 0 or less means there is no glide to wait for, and testing it
            // first avoids dividing by it. The branch repeats on every frame while the row rests,
            // so the calls in it must bear being repeated.
            if (infoPanelController) infoPanelController->Show(ActiveSlot());
            UpdateConfirmButton();
        }
    }
    // Runs even while input is closed, so the carousel keeps advancing during loading and the
    // celebration.
    carousel.ManualUpdate();
}

void UIGorathSelectorController::Update() {
    if (!tapToExit || !Input::pointerUp()) return;
    // Cleared before the action runs, so one celebration leaves once, whatever the action sets
    // off.
    tapToExit = false;
    SafeInvoke(_BackbtnPressed);
}

// Reverses Show and closes input. The dots go before the carousel, because they read its slots
// each frame.
void UIGorathSelectorController::Hide() {
    UIModule::Hide();
    isInteractable = false;
    if (pageDotManager) pageDotManager->CleanUp();
    if (skinSelector) skinSelector->DeactivateSkinSelection();
    if (gorathSelectorController) Destroy(gorathSelectorController->gameObject().get());
    // Emptied at once, so OnEndOfFrame and ActiveSlot see that there is no carousel.
    gorathSelectorController = nullptr;
    if (pageDotManager) {
        // Without this, the next Show would connect the same handler a second time.
        pageDotManager->OnClickPageDot.Disconnect(this, &UIGorathSelectorController::ClickPageDot);
    }
}

void UIGorathSelectorController::OnBackPressed(bool /*removeFromStack*/) {
    // The system's back action does just what the button does, sound included.
    BackButtonClicked();
}

void UIGorathSelectorController::BackButtonClicked() {
    Sounds().uiButtonMain.Play();
    SafeInvoke(_BackbtnPressed);
}

void UIGorathSelectorController::SkinsToggleButtonClicked() {
    if (skinSelector) skinSelector->ToggleSkinButtons();
}

// The carousel decides first. If it refuses, neither the mastery display nor the skin name
// changes, so the panel keeps describing the model on show.
bool UIGorathSelectorController::SkinButtonClicked(
    const GorathData& gorathData, const std::shared_ptr<GorathSkinData>& gorathSkinData) {
    if (!gorathSelectorController->OnClickSetSkin(gorathData, gorathSkinData)) return false;
    SafeInvoke(_skinSelected, gorathSkinData, gorathData);
    if (infoPanelController) infoPanelController->SetSkinName();
    return true;
}

void UIGorathSelectorController::ClickPageDot(const GorathData& gorathData) {
    const auto active = ActiveSlot();
    // Comparing addresses is enough, because a dot hands over the very record its slot holds. A
    // click on the dot of the active hero changes nothing.
    if (!active || active->gorathData == &gorathData) return;
    gorathSelectorController->OnClickSetGorath(gorathData);
    if (skinSelector) {
        // Taken down and set up again so that the buttons belong to the newly chosen slot, which
        // is why this follows OnClickSetGorath.
        skinSelector->DeactivateSkinSelection();
        ActivateSkinSelection();
    }
    // Nothing here shows the panels again; OnEndOfFrame does so when the glide to the new hero is
    // far enough along.
    HidePanels();
}

}  // namespace gorath
