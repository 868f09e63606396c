#pragma once

#include <memory>
#include <string>

#include "base/Action.h"
#include "engine/scene/Task.h"
#include "gamedata/meta/MetaConstants.h"
#include "service/IServerAdapter.h"
#include "ui/framework/root/UIModule.h"

namespace gorath {

class GSScrollablePanelController;
class GorathSelectorController;
class GorathSelectorSlotController;
class Label;
class UIGSInfoPanelController;
class UIGSPageDotManager;
class UIGorathSkinSelectorButtonManager;
class UIPurchaseButtonController;
class Widget;
struct GorathData;
struct GorathSelection;
struct GorathSkinData;

/// The hero selection: the carousel with its drag input, the page dots, the skin buttons, the info
/// panel and the confirm button.
/// It buys heroes and skins, saves the chosen hero and skins, and celebrates a purchase. Leaving
/// is the owner's: the screen only calls the leave action it was given.
class UIGorathSelectorController : public UIModule {
public:
    static void Describe(Fields<UIGorathSelectorController>& fields);

    void Show(Action<> callback) override;
    /// Waits for every model, then takes input and calls `callback`.
    void LoadSkins(Action<> callback, Action<> OnBackBtnPressed, Action<bool> OnCelebrate);
    void Hide() override;
    void OnBackPressed(bool removeFromStack) override;

    void SelectButtonClicked();
    void BackButtonClicked();
    void SkinsToggleButtonClicked();
    /// False when the hero's model is busy.
    bool SkinButtonClicked(const GorathData& gorathData,
                           const std::shared_ptr<GorathSkinData>& gorathSkinData);
    void ClickPageDot(const GorathData& gorathData);
    void PurchaseGorath(const Ref<GorathSelectorSlotController>& slot);
    void PurchaseGorathSkin(const Ref<GorathSelectorSlotController>& slot);
    void SaveAndExitGorathSelection();
    void SaveSkinSelections(Action<> callback);
    void UpdateConfirmButton();
    void ZoomInForCelebration(const std::string& unlocktext);

    /// The player's record of an owned hero, or null.
    static const GorathSelection* OwnedSelection(const GorathData& gorathData);
    static bool IsSelected(const GorathData& gorathData);
    static bool IsPurchased(const GorathData& gorathData);
    static bool IsPurchased(const GorathData& gorathData, const GorathSkinData& gorathSkinData);
    /// The first currency with a positive amount; `Token` and -1 when there is none.
    static void GetPrice(const PriceList& prices, GameCurrencyConstants& currencyType, int& price);

    /// The carousel's template, which is not read: `Show` makes the carousel from the template of
    /// its class.
    Ref<GorathSelectorController> gorathSelectorPrefab;
    Ref<UIGSPageDotManager> pageDotManager;
    Ref<UIGorathSkinSelectorButtonManager> skinSelector;
    Ref<UIGSInfoPanelController> infoPanelController;
    Ref<GSScrollablePanelController> scrollablePanelController;
    Ref<UIPurchaseButtonController> purchaseButtonController;
    Ref<Transform> buttonContainerTranform;
    Ref<Label> unlockedHeaderLabel;
    Ref<Label> unlockedNameLabel;
    /// Tells that a tap leaves the celebration. Every button has gone from the screen by then, and
    /// without this line a player meets a screen that offers nothing to do and no way on.
    Ref<Label> unlockedTapHintLabel;
    Ref<Widget> vignetteTexture;

    Ref<GorathSelectorController> gorathSelectorController;
    bool isInteractable = false;
    bool tapToExit = false;

private:
    void Awake() override;
    void Start() override;
    /// Runs `Init` once the design data are there.
    Task InitWhenDesignDataLoaded();
    void OnEndOfFrame() override;
    void Update() override;
    void HidePanels();
    /// Sends the hero's selection; on success the skins follow. Also the Retry of its failures.
    void SelectGorathStep(const GorathData& hero);
    void ActivateSkinSelection();
    /// The slot the row rests on or heads for; null without slots.
    Ref<GorathSelectorSlotController> ActiveSlot() const;
    /// The purchase step shared by heroes and skins.
    void Buy(const PriceList& prices, const GorathData& hero,
             Action<GameCurrencyConstants, PlayerCallback> send, Action<> onSuccess);

    Action<const std::shared_ptr<GorathSkinData>&, const GorathData&> _skinSelected;
    Action<> _BackbtnPressed;
    Action<bool> _OnCelebrate;
};

}  // namespace gorath
