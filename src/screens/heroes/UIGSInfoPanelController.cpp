/*
 * Fills and slides the panel that describes the centred hero. Awake stores the resting place,
 * moves the panel out by offset and builds the two tabs; Show then fills the texts and slides it
 * in, and Hide slides it out. isShown guards both, so a repeated call starts no second slide.
 * Names are written at once, while icons arrive later through callbacks. The slot kept by Show is
 * what SetSkinName reads, so the name can be refreshed without another Show.
 */
#include "screens/heroes/UIGSInfoPanelController.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/units/UnitData.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/buttons/AbstractUIButtonStateHandler.h"
#include "ui/framework/buttons/UITabGroup.h"

namespace gorath {

namespace {

/// The button a tab's state handler stands beside.
Ref<Button> TabButton(const Ref<AbstractUIButtonStateHandler>& handler) {
    return handler ? handler->gameObject()->GetComponent<Button>() : nullptr;
}

/// The label a tab carries.
Ref<Label> TabLabel(const Ref<AbstractUIButtonStateHandler>& handler) {
    if (!handler) return nullptr;
    // The label is found by its object name, so renaming that object in the layout leaves the tab
    // without its text. A missing label gives null, which Awake's write helper skips.
    const Ref<Transform> label = handler->transform()->FindDescendant("Label");
    return label ? label->gameObject()->GetComponent<Label>() : nullptr;
}

}  // namespace

void UIGSInfoPanelController::Describe(Fields<UIGSInfoPanelController>& fields) {
    using I = UIGSInfoPanelController;
    fields.Base<Component>();
    fields.Add("_btnStateHandlerInfo", &I::_btnStateHandlerInfo);
    fields.Add("_btnStateHandlerMastery", &I::_btnStateHandlerMastery);
    fields.Add("_infoContainer", &I::_infoContainer);
    fields.Add("_masteryContainer", &I::_masteryContainer);
    fields.Add("_notAvailableHolder", &I::_notAvailableHolder);
    fields.Add("_labelNotAvailableTitle", &I::_labelNotAvailableTitle);
    fields.Add("_labelNotAvailableInfo", &I::_labelNotAvailableInfo);
    fields.Add("_availableHolder", &I::_availableHolder);
    fields.Add("_availableTitle", &I::_availableTitle);
    fields.Add("_availableText", &I::_availableText);
    fields.Add("_masteryButtonBadge", &I::_masteryButtonBadge);
    fields.Add("offset", &I::offset);
    fields.Add("labelGorathName", &I::labelGorathName);
    fields.Add("labelPowerTitle", &I::labelPowerTitle);
    fields.Add("labelPowerDescription", &I::labelPowerDescription);
    fields.Add("labelSpecialUnits", &I::labelSpecialUnits);
    fields.Add("spriteUniqueUnits", &I::spriteUniqueUnits);
    fields.Add("spriteGorathPower", &I::spriteGorathPower);
    fields.Add("specialUnitsTitle", &I::specialUnitsTitle);
    fields.Add("_buttonListUnlock", &I::_buttonListUnlock);
    fields.Add("_buttonUnlockLabel", &I::_buttonUnlockLabel);
    fields.Add("_buttonUnlocked", &I::_buttonUnlocked);
    fields.Add("_buttonClaim", &I::_buttonClaim);
    fields.Add("_buttonUnlockedText", &I::_buttonUnlockedText);
    fields.Add("_buttonClaimText", &I::_buttonClaimText);
    fields.Add("_progressSlider", &I::_progressSlider);
    fields.Add("_sliderLabel", &I::_sliderLabel);
    fields.Add("_islandIcon", &I::_islandIcon);
}
GORATH_REGISTER(UIGSInfoPanelController);

// Both are defaulted here and not in the header, because UITabGroup is only declared there and
// unique_ptr needs the complete type to delete it.
UIGSInfoPanelController::UIGSInfoPanelController() = default;
UIGSInfoPanelController::~UIGSInfoPanelController() = default;

void UIGSInfoPanelController::Awake() {
    // The position set in the layout is the shown one, so it has to be read before the panel is
    // moved. With the default offset the panel then waits 400 units lower.
    orgPosition = transform()->localPosition();
    transform()->SetLocalPosition(orgPosition + offset);
    const auto showing = [](const Ref<GameObject>& page) {
        return [page](bool selected) {
            if (page) page->SetActive(selected);
        };
    };
    // The order of this list sets the tab indices: Info is 0, which SelectInfoTab relies on, and
    // Mastery is 1.
    _tabGroup = std::make_unique<UITabGroup>(std::vector<UITabGroup::TabViewData>{
        {TabButton(_btnStateHandlerInfo), showing(_infoContainer)},
        {TabButton(_btnStateHandlerMastery), showing(_masteryContainer)},
    });
    _tabGroup->OnButtonPressed.Connect(
        this, [](Button*) { GorathAudioManager::GetMainMenuAudio().uiButtonTab.Play(); });
    const auto write = [](const Ref<Label>& label, const char* key) {
        if (label) label->text = Strings::Get(key);
    };
    write(TabLabel(_btnStateHandlerInfo), "ISLAND_OUTFIT_INFO");
    write(TabLabel(_btnStateHandlerMastery), "ISLAND_OUTFIT_MASTERY");
    write(_labelNotAvailableTitle, "ISLAND_OUTFIT_NOT_AVAILABLE");
    write(_labelNotAvailableInfo, "ISLAND_OUTFIT_NOT_AVAILABLE_INFO");
    write(_buttonUnlockLabel, "ISLAND_OUTFIT_UNLOCK_BUTTON");
    write(_buttonUnlockedText, "ISLAND_OUTFIT_UNLOCKED");
    write(_availableTitle, "ISLAND_OUTFIT_TITLE");
    write(_buttonClaimText, "ISLAND_OUTFIT_UNLOCK_BUTTON");
}

void UIGSInfoPanelController::SelectInfoTab() {
    // The group exists only once Awake has run.
    if (!_tabGroup) return;
    _tabGroup->SetButtonAtIndexActive(0);
    _tabGroup->RefreshView();
}

void UIGSInfoPanelController::Show(const Ref<GorathSelectorSlotController>& gorathSlotController) {
    _gorathSlotController = gorathSlotController;
    if (_tabGroup && !_tabGroup->SelectedButton()) SelectInfoTab();
    // The slot is already stored at this point, but a panel that is out keeps its texts. To
    // describe another hero in full, Hide has to run first and clear isShown.
    if (isShown || !gorathSlotController || !gorathSlotController->gorathData) return;
    // Kept for the unlocks on the Mastery tab, which call it from their own callbacks.
    OnCelebrate = gorathSlotController->OnCelebrate;
    const GorathData& hero = *gorathSlotController->gorathData;
    SetSkinMasteryUI(gorathSlotController->startingSkin, hero);
    SetSkinName();
    if (const SpellData* power = InterfaceStaticData::GetSpellData(hero.specialPower.orbID)) {
        if (labelPowerTitle) labelPowerTitle->text = power->localizedName();
        if (labelPowerDescription) labelPowerDescription->text = power->localizedDescription();
    }
    // A slide out may still be running and would fight this one. Both slides aim at places derived
    // from orgPosition, so cutting one short does not make the panel drift.
    Tween::KillAll(transform().get());
    Tween::On(transform(), 0.3f).LocalPosition(orgPosition).Eased(Ease::SineOut);
    isShown = true;
    FillUniqueUnits(hero);
}

void UIGSInfoPanelController::FillUniqueUnits(const GorathData& hero) {
    std::vector<const UnitData*> unique;
    for (const IOrbData* orb : hero.GetOrbs(OrbType::Unit)) {
        // The labels set the limit: unique units beyond their number are not collected.
        if (unique.size() == labelSpecialUnits.size()) break;
        const auto* unit = dynamic_cast<const UnitData*>(orb);
        if (unit && unit->unique) unique.push_back(unit);
    }
    // A hero with fewer unique units than the one before must not keep that hero's names or icons.
    for (std::size_t i = 0; i < labelSpecialUnits.size(); ++i) {
        // With three labels and one unique unit, the first label is shown and the other two are
        // emptied and hidden.
        const bool used = i < unique.size();
        if (const Ref<Label>& label = labelSpecialUnits[i]) {
            label->gameObject()->SetActive(used);
            label->text = used ? unique[i]->localizedName() : "";
        }
        // The icon list may be shorter than the label list, so it has its own bounds check.
        if (i < spriteUniqueUnits.size() && spriteUniqueUnits[i]) {
            spriteUniqueUnits[i]->gameObject()->SetActive(used);
            // Clears the last hero's icon, which would otherwise stay visible until the new one
            // arrives.
            spriteUniqueUnits[i]->sprite = nullptr;
        }
    }
    if (specialUnitsTitle) specialUnitsTitle->SetActive(!unique.empty());
    // The names go in now and only the icons wait for the hero's icon source: a hero whose icons
    // are missing still names its unique units.
    const Ref<UIGSInfoPanelController> self = this;
    // The callbacks may run after this method has returned, so they hold their own copy of unique
    // and check self before use. hero is held by reference only, so its record has to outlive the
    // wait.
    VAssetManager::GetAssets([&hero, self, unique](VAssetManager& assets) {
        assets.GetGorathUnitsIconsAsync(hero, [self, unique](UIOrbIconController* icons) {
            if (!self || !icons) return;
            if (self->spriteGorathPower) self->spriteGorathPower->sprite = icons->gorathPower;
            for (std::size_t i = 0; i < unique.size() && i < self->spriteUniqueUnits.size(); ++i) {
                if (self->spriteUniqueUnits[i])
                    self->spriteUniqueUnits[i]->sprite = icons->GetSprite(unique[i]->orbID());
            }
        });
    });
}

void UIGSInfoPanelController::Hide() {
    if (!isShown) return;
    // Done on the way out, so that the next Show begins on the Info tab.
    SelectInfoTab();
    Tween::KillAll(transform().get());
    Tween::On(transform(), 0.3f).LocalPosition(orgPosition + offset).Eased(Ease::SineIn);
    isShown = false;
}

// The name is written straight into the label; there is no text builder to keep between calls.
void UIGSInfoPanelController::SetSkinName() {
    if (!labelGorathName || !_gorathSlotController || !_gorathSlotController->gorathData) return;
    const std::shared_ptr<GorathSkinData> shown = _gorathSlotController->shownSkin();
    // A skin with id 0, or no skin at all, goes by the hero's own name; from id 1 up the skin's
    // name is used.
    labelGorathName->text = shown && shown->skinID > 0
                                ? shown->localizedName()
                                : _gorathSlotController->gorathData->localizedName();
}

}  // namespace gorath
