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
#include "screens/heroes/UIPurchaseButtonController.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

namespace {

LocalPlayerManager& Profile() {
    return GameManager::PlayerProfile();
}
OtherPopUpManager& Popups() {
    return *UIController::instance()->otherPopupManager;
}
const MainMenuAudio& Sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}
std::shared_ptr<GorathSelection> OwnedSelection(const GorathData& hero) {
    for (const auto& [data, selection] : Profile().Model->OwnedGoraths) {
        if (data->ID == hero.ID) return selection;
    }
    return nullptr;
}

}  // namespace

void UIGorathSelectorController::Describe(Fields<UIGorathSelectorController>& fields) {
    using U = UIGorathSelectorController;
    fields.Base<UIModule>();
    fields.Add("infoPanelController", &U::infoPanelController);
    fields.Add("scrollablePanelController", &U::scrollablePanelController);
    fields.Add("purchaseButtonController", &U::purchaseButtonController);
    fields.Add("buttonContainerTranform", &U::buttonContainerTranform);
    fields.Add("unlockedHeaderLabel", &U::unlockedHeaderLabel);
    fields.Add("unlockedNameLabel", &U::unlockedNameLabel);
    fields.Add("vignetteTexture", &U::vignetteTexture);
    fields.Add("backButton", &U::backButton);
    fields.Add("selectButton", &U::selectButton);
}
GORATH_REGISTER(UIGorathSelectorController);

void UIGorathSelectorController::Awake() {
    if (backButton)
        backButton->onClick.Connect(this, &UIGorathSelectorController::BackButtonClicked);
    if (selectButton) {
        selectButton->onClick.Connect(this, &UIGorathSelectorController::SelectButtonClicked);
    }
    // Opened straight from the developers' tools, the design data may not be there yet.
    if (!StaticDataManager::isLoaded())
        Scenes::LoadInBackground("DevLoadScene", SceneMode::Additive);
}

bool UIGorathSelectorController::IsPurchased(const GorathData& gorathData) {
    return OwnedSelection(gorathData) != nullptr;
}

bool UIGorathSelectorController::IsPurchased(const GorathData& gorathData,
                                             const GorathSkinData& gorathSkinData) {
    const auto selection = OwnedSelection(gorathData);
    if (!selection) return false;
    return std::ranges::any_of(selection->OwnedSkins, [&](const auto& info) {
        return info->skin && info->skin->skinID == gorathSkinData.skinID;
    });
}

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
    UIModule::Show([self, callback = std::move(callback)] {
        if (!self) return;
        self->tapToExit = false;
        if (self->vignetteTexture) self->vignetteTexture->color.a = 0.6f;
        self->gorathSelectorController =
            UIScreen::CreateModule<GorathSelectorController>(self->gameObject().get());
        self->gorathSelectorController->Show({}, [self] {
            if (self && self->_OnCelebrate) self->_OnCelebrate(false);
        });
        GorathSelectorController& carousel = *self->gorathSelectorController;
        const auto active =
            carousel.slotControllers.empty() ? nullptr : carousel.GetActiveGorathSlotController();
        if (self->scrollablePanelController && active) {
            self->scrollablePanelController->Init(carousel.worldCamera(), active->transform());
        }
        if (self->infoPanelController) self->infoPanelController->Show(active);
        self->UpdateConfirmButton();
        if (self->buttonContainerTranform) self->buttonContainerTranform->SetLocalPosition({});
        for (const auto& label : {self->unlockedHeaderLabel, self->unlockedNameLabel}) {
            if (label) label->gameObject()->SetActive(false);
        }
        SafeInvoke(callback);
    });
}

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

void UIGorathSelectorController::OnEndOfFrame() {
    if (!gorathSelectorController) return;
    GorathSelectorController& carousel = *gorathSelectorController;
    if (isInteractable && scrollablePanelController && !carousel.slotControllers.empty()) {
        const Vector3 delta = scrollablePanelController->worldDelta();
        scrollablePanelController->ResetLastWorldPosition();
        const Tween& glide = carousel.decelerateTween;
        if (scrollablePanelController->isDragging) {
            carousel.Move(delta);
            HidePanels();
        } else if (carousel.isMoving) {
            carousel.Decelerate();
        } else if (glide.totalDuration() <= 0 || glide.elapsed() / glide.totalDuration() > 0.3f) {
            if (infoPanelController) {
                infoPanelController->Show(carousel.GetActiveGorathSlotController());
            }
            UpdateConfirmButton();
        }
    }
    carousel.ManualUpdate();
}

void UIGorathSelectorController::Update() {
    if (!tapToExit || !Input::pointerUp()) return;
    tapToExit = false;
    SafeInvoke(_BackbtnPressed);
}

void UIGorathSelectorController::Hide() {
    UIModule::Hide();
    isInteractable = false;
    if (gorathSelectorController) Destroy(gorathSelectorController->gameObject().get());
    gorathSelectorController = nullptr;
}

void UIGorathSelectorController::OnBackPressed(bool /*removeFromStack*/) {
    BackButtonClicked();
}

void UIGorathSelectorController::BackButtonClicked() {
    Sounds().uiButtonMain.Play();
    SafeInvoke(_BackbtnPressed);
}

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
        return purchaseButtonController->Show(std::to_string(price),
                                              currency == GameCurrencyConstants::Token, "btn_play");
    }
    if (skin && skin->skinID != 0) {
        std::string text = Strings::Get("GORATH_SELECTOR_UNLOCK_TO_BUY");
        if (const auto at = text.find("[gorath]"); at != std::string::npos) {
            text.replace(at, 8, hero.localizedName());
        }
        constexpr float grey = 100.0f / 255;
        return purchaseButtonController->Show(text, false, "btn_play", {grey, grey, grey, 1});
    }
    GetPrice(hero.prices, currency, price);
    purchaseButtonController->Show(std::to_string(price), currency == GameCurrencyConstants::Token,
                                   "btn_play");
}

void UIGorathSelectorController::SelectButtonClicked() {
    if (!isInteractable || gorathSelectorController->slotControllers.empty()) return;
    const auto slot = gorathSelectorController->GetActiveGorathSlotController();
    const GorathData& hero = *slot->gorathData;
    const std::shared_ptr<GorathSkinData> skin = slot->shownSkin();
    if (IsPurchased(hero)) {
        if (!skin || IsPurchased(hero, *skin)) return SaveAndExitGorathSelection();
        return PurchaseGorathSkin(slot);
    }
    if (!skin || skin->skinID == 0) PurchaseGorath(slot);
}

void UIGorathSelectorController::Buy(const PriceList& prices, const GorathData& hero,
                                     Action<GameCurrencyConstants, PlayerCallback> send,
                                     Action<> onSuccess) {
    GameCurrencyConstants currency = GameCurrencyConstants::Token;
    int price = 0;
    GetPrice(prices, currency, price);
    const Ref<UIGorathSelectorController> self = this;
    const std::string name = hero.localizedName();
    Popups().ValidateIfNotEnoughCurrency(price, currency, [=](bool valid) {
        if (!self) return;
        SafeInvoke(self->_OnCelebrate, false);
        Popups().ConfirmPurchaseWrapper(valid, name, price, currency, [=] {
            Popups().ActivateBlocker(true);
            send(currency, [=](const DownloadResult& result, const auto&) {
                Popups().ActivateBlocker(false);
                result.ValidateFailure()
                    .ValidateTimeOut()
                    .ValidateCouldNotConnect()
                    .ValidateUpdateTheApp()
                    .ValidateServerRunningOldVersion()
                    .ValidateSuccess([=] {
                        if (self) onSuccess();
                    });
            });
        });
    });
}

void UIGorathSelectorController::PurchaseGorath(const Ref<GorathSelectorSlotController>& slot) {
    const GorathData& hero = *slot->gorathData;
    Buy(
        hero.prices, hero,
        [&hero](GameCurrencyConstants currency, PlayerCallback reply) {
            Profile().PurchaseGorath(hero, currency, std::move(reply));
        },
        [this, &hero] {
            SafeInvoke(_OnCelebrate, true);
            if (!hero.skins.empty()) gorathSelectorController->OnClickSetSkin(hero, hero.skins[0]);
            UpdateConfirmButton();
            ZoomInForCelebration(hero.localizedName());
        });
}

void UIGorathSelectorController::PurchaseGorathSkin(const Ref<GorathSelectorSlotController>& slot) {
    const GorathData& hero = *slot->gorathData;
    const std::shared_ptr<GorathSkinData> skin = slot->shownSkin();
    if (!skin) return;
    Buy(
        skin->prices, hero,
        [&hero, skin](GameCurrencyConstants currency, PlayerCallback reply) {
            Profile().PurchaseOutfit(hero, *skin, currency, std::move(reply));
        },
        [this, skin] {
            SafeInvoke(_OnCelebrate, true);
            UpdateConfirmButton();
            ZoomInForCelebration(skin->localizedName());
        });
}

void UIGorathSelectorController::SaveAndExitGorathSelection() {
    Sounds().uiSelectGorathOutfit.Play();
    if (gorathSelectorController->slotControllers.empty()) return;
    const GorathData* hero = gorathSelectorController->GetActiveGorathSlotController()->gorathData;
    if (!hero) return;
    Popups().ActivateBlocker(true);
    const Ref<UIGorathSelectorController> self = this;
    Profile().SelectGorath(*hero, [self](const DownloadResult& result, const auto&) {
        const Action<> retry = [self] {
            if (self) self->SaveAndExitGorathSelection();
        };
        Popups().ActivateBlocker(false);
        result
            .ValidateSuccess([self] {
                if (self) self->SaveSkinSelections(self->_BackbtnPressed);
            })
            .ValidateFailure()
            .ValidateTimeOut(retry)
            .ValidateCouldNotConnect(retry)
            .ValidateUpdateTheApp()
            .ValidateServerRunningOldVersion();
    });
}

void UIGorathSelectorController::SaveSkinSelections(Action<> callback) {
    Popups().ActivateBlocker(true);
    LocalPlayerManager::SkinChoices choices;
    for (const auto& slot : gorathSelectorController->slotControllers) {
        if (const auto skin = slot->shownSkin()) choices[slot->gorathData] = skin.get();
    }
    const Ref<UIGorathSelectorController> self = this;
    Profile().SelectOutfits(choices, [self, callback](const DownloadResult& result, const auto&) {
        Popups().ActivateBlocker(false);
        const Action<> retry = [self, callback] {
            if (self) self->SaveSkinSelections(callback);
        };
        result.ValidateFailure()
            .ValidateTimeOut(retry)
            .ValidateCouldNotConnect(retry)
            .ValidateSuccess([callback] { SafeInvoke(callback); })
            .ValidateUpdateTheApp()
            .ValidateServerRunningOldVersion();
    });
}

bool UIGorathSelectorController::SkinButtonClicked(
    const GorathData& gorathData, const std::shared_ptr<GorathSkinData>& gorathSkinData) {
    if (!gorathSelectorController->OnClickSetSkin(gorathData, gorathSkinData)) return false;
    if (infoPanelController) {
        infoPanelController->SetMasteryForSkinSelection(gorathSkinData, gorathData);
        infoPanelController->SetSkinName();
    }
    return true;
}

void UIGorathSelectorController::ClickPageDot(const GorathData& gorathData) {
    const auto active = gorathSelectorController->GetActiveGorathSlotController();
    if (active && active->gorathData == &gorathData) return;
    gorathSelectorController->OnClickSetGorath(gorathData);
    HidePanels();
}

void UIGorathSelectorController::ZoomInForCelebration(const std::string& unlocktext) {
    isInteractable = false;
    HidePanels();
    if (buttonContainerTranform) {
        Tween::On(buttonContainerTranform, 0.3f)
            .LocalPosition(buttonContainerTranform->localPosition() + Vector3{-500, 0, 0})
            .Eased(Ease::SineIn);
    }
    if (unlockedHeaderLabel) {
        unlockedHeaderLabel->text = Strings::Get("CELEBRATION_PRIZE_YOU_HAVE_UNLOCKED");
        unlockedHeaderLabel->gameObject()->SetActive(true);
    }
    if (unlockedNameLabel) {
        unlockedNameLabel->text = unlocktext;
        unlockedNameLabel->gameObject()->SetActive(true);
    }
    gorathSelectorController->ShowCelebration();
    gorathSelectorController->CameraZoomIn(3);
    if (vignetteTexture) Tween::On(vignetteTexture, 2).Alpha(0.8f);
    tapToExit = true;
}

}  // namespace gorath
