#pragma once

#include <memory>
#include <vector>

#include "base/Action.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/meta/MetaConstants.h"
#include "ui/framework/layout/WidgetLayoutLists.h"

namespace gorath {

class AbstractUIButtonStateHandler;
class Button;
class GorathSelectorSlotController;
class Label;
class ProgressBar;
class SpriteWidget;
class UITabGroup;
struct GorathData;
struct GorathSkinData;

/// Describes the centred hero in two tabs. Info: its name (or its skin's), its hero power and its
/// unique units. Mastery: the island a skin earns after some matches, with its progress, the claim
/// once it is earned, and the price of unlocking it sooner. Slides in when the carousel settles and
/// out while the player drags.
class UIGSInfoPanelController : public Component {
public:
    static void Describe(Fields<UIGSInfoPanelController>& fields);
    UIGSInfoPanelController();
    ~UIGSInfoPanelController() override;

    /// Describes the slot; slides in unless already shown.
    void Show(const Ref<GorathSelectorSlotController>& gorathSlotController);
    /// Slides out, back on the Info tab.
    void Hide();
    /// The shown skin's name, or the hero's for the first skin.
    void SetSkinName();
    void SetSkinMasteryUI(const std::shared_ptr<GorathSkinData>& skinData,
                          const GorathData& gorathData);
    void SetMasteryForSkinSelection(const std::shared_ptr<GorathSkinData>& skinData,
                                    const GorathData& gorathData);
    /// Sends the unlock of the skin's island, paid in `currency` unless it has been earned.
    void UnlockIsland(const GorathData& gorathData,
                      const std::shared_ptr<GorathSelection::GorathSkinInfo>& skinInfo,
                      GameCurrencyConstants currency = GameCurrencyConstants::Token);

    /// Each tab: its button, and the label it carries.
    Ref<AbstractUIButtonStateHandler> _btnStateHandlerInfo;
    Ref<AbstractUIButtonStateHandler> _btnStateHandlerMastery;
    Ref<GameObject> _infoContainer;
    Ref<GameObject> _masteryContainer;
    Ref<GameObject> _notAvailableHolder;
    Ref<Label> _labelNotAvailableTitle;
    Ref<Label> _labelNotAvailableInfo;
    Ref<GameObject> _availableHolder;
    Ref<Label> _availableTitle;
    Ref<Label> _availableText;
    Ref<GameObject> _masteryButtonBadge;
    Vector3 offset{0, -400, 0};

    Ref<Label> labelGorathName;
    Ref<Label> labelPowerTitle;
    Ref<Label> labelPowerDescription;
    /// Each unique unit's name and icon, in the template's pairs; pairs beyond the hero's are
    /// hidden.
    std::vector<Ref<Label>> labelSpecialUnits;
    std::vector<Ref<SpriteWidget>> spriteUniqueUnits;
    Ref<SpriteWidget> spriteGorathPower;
    /// Shown only above a hero's unique units.
    Ref<GameObject> specialUnitsTitle;

    ListOfButtonList _buttonListUnlock;
    Ref<Label> _buttonUnlockLabel;
    Ref<GameObject> _buttonUnlocked;
    Ref<Button> _buttonClaim;
    Ref<Label> _buttonUnlockedText;
    Ref<Label> _buttonClaimText;
    Ref<ProgressBar> _progressSlider;
    Ref<Label> _sliderLabel;
    Ref<SpriteWidget> _islandIcon;
    bool isShown = false;

private:
    void Awake() override;
    void FillUniqueUnits(const GorathData& hero);
    void SelectInfoTab();
    /// The skin's record in the profile, or a fresh one for a skin the player does not own.
    static std::shared_ptr<GorathSelection::GorathSkinInfo> SkinInfo(
        const GorathData& hero, const std::shared_ptr<GorathSkinData>& skin);
    void PaidUnlock(const GorathData& hero,
                    const std::shared_ptr<GorathSelection::GorathSkinInfo>& skinInfo,
                    GameCurrencyConstants currency, int amount);

    Vector3 orgPosition;
    Ref<GorathSelectorSlotController> _gorathSlotController;
    std::unique_ptr<UITabGroup> _tabGroup;
    Action<> OnCelebrate;
};

}  // namespace gorath
