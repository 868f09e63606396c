/*
 * Fills the info row of one ancient unit: its stats, its level, the next upgrade and the button
 * that pays for it. Init wires both buttons and writes the fixed texts; after that each Select
 * works out what to show from two numbers, the unit's upgrade level and how many upgrades it has.
 * The same widgets serve one selection after another, so a selection has to set or hide what the
 * last one left behind. A tap on the buy button is not handled here but passed on through the
 * callback of the row object in _container.
 */
#include <algorithm>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/GorathExtensions.h"
#include "screens/deck/DeckInfoCells.h"
#include "screens/deck/DeckRules.h"
#include "screens/deck/DeckServices.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

// The registered names are strings of their own, without the members' leading underscore, so
// renaming a member does not rename its field.
void AncientInfoCell::Describe(Fields<AncientInfoCell>& fields) {
    using C = AncientInfoCell;
    fields.Base<UnitInfoCell>();
    fields.Add("levelContainer", &C::_levelContainer);
    fields.Add("levelTitle", &C::_levelTitle);
    fields.Add("levelDescription", &C::_levelDescription);
    fields.Add("levelIndicatorPrefab", &C::_levelIndicatorPrefab);
    fields.Add("levelIndicatorContainer", &C::_levelIndicatorContainer);
    fields.Add("upgradeContainer", &C::_upgradeContainer);
    fields.Add("nextLevelTitle", &C::_nextLevelTitle);
    fields.Add("nextLevelName", &C::_nextLevelName);
    fields.Add("nextLevelIcon", &C::_nextLevelIcon);
    fields.Add("purchaseBtn", &C::_purchaseBtn);
    fields.Add("disabledBtn", &C::_disabledBtn);
    fields.Add("buttonPurchaseContainer", &C::_buttonPurchaseContainer);
    fields.Add("buttonPurchaseContainerTitle", &C::_buttonPurchaseContainerTitle);
    fields.Add("buttonPurchaseContainerValue", &C::_buttonPurchaseContainerValue);
    fields.Add("buttonPurchaseContainerCoin", &C::_buttonPurchaseContainerCoin);
    fields.Add("buttonMessageContainer", &C::_buttonMessageContainer);
    fields.Add("buttonMessageContainerTitle", &C::_buttonMessageContainerTitle);
    fields.Add("purchaseBtnContentDisabledColor", &C::_purchaseBtnContentDisabledColor);
}
GORATH_REGISTER(AncientInfoCell);

void AncientInfoCell::Init(ScrollView* scrollView) {
    DeckInfoCell::Init(scrollView);
    _purchaseBtn->onClick.Connect(this, [this] {
        // The row and its chosen icon are read at the tap rather than captured, so this one
        // connection serves whichever icon is current by then. A container of another kind, or a
        // row with nothing chosen, makes the tap do nothing.
        const auto row = std::dynamic_pointer_cast<AncientCellContainerObject>(_container);
        if (!row || !row->currentAncientCellObject) return;
        const auto& icon = dynamic_cast<const AncientCellObject&>(*row->currentAncientCellObject);
        SafeInvoke(row->OnBuyUpgradeButtonClicked, icon.ancientUnitSelectionData);
    });
    // This button answers taps only while tokens are short, because SelectAncient makes it
    // non-interactable at the maximum level.
    _disabledBtn->onClick.Connect(this, [] {
        deck::Popups().CreateMysteryBoxClaimPopup(
            Strings::Get("ANCIENT_NOT_ENOUGH_TOKENS_POPUP_TITLE"),
            Strings::Get("ANCIENT_NOT_ENOUGH_TOKENS_POPUP_MESSAGE"),
            Strings::Get("ANCIENT_NOT_ENOUGH_TOKENS_POPUP_OK_BUTTON"),
            [](const Action<>& close) { close(); });
    });
    SetStaticText();
}

// These three texts do not depend on the unit, so SelectAncient only shows, hides or colours them
// and never writes them again.
void AncientInfoCell::SetStaticText() {
    _levelTitle->text = Strings::Get("ANCIENT_INFO_CELL_LEVEL_TITLE");
    _nextLevelTitle->text = Strings::Get("ANCIENT_INFO_CELL_NEXT_LEVEL_TITLE");
    _buttonPurchaseContainerTitle->text = Strings::Get("ANCIENT_INFO_CELL_BUTTON_UPGRADE");
}

// The cast is to a reference, so an icon that is not an AncientCellObject throws std::bad_cast
// instead of being skipped.
void AncientInfoCell::Select(const std::shared_ptr<DeckIcon>& icon) {
    SelectAncient(dynamic_cast<const AncientCellObject&>(*icon));
}

// Sorts the unit into one of three states. With 5 upgrades, level 0 is locked, levels 1 to 4 can
// be upgraded and level 5 is the maximum.
void AncientInfoCell::SelectAncient(const AncientCellObject& ancientCellObject) {
    const AncientUnitSelection& selection = ancientCellObject.ancientUnitSelectionData;
    const UnitData& unit = *selection.unit->unitData;
    const int level = selection.UpgradeLevel;
    const int steps = static_cast<int>(selection.unit->metaData.upgrades.size());
    using enum DestructibleStatType;
    // The cast cuts the mana cost to a whole number, 2.5 to 2 for example; the mana text is then
    // written from the uncut value.
    FillStats(unit, unit.GetStatValueBasedOnLevel(level, Health),
              static_cast<int>(unit.GetStatValueBasedOnLevel(level, ManaCost)),
              unit.GetStatValueBasedOnLevel(level, VillageDamage));
    _amountOfMana->text = deck::StatText(unit.GetStatValueBasedOnLevel(level, ManaCost));

    // A unit without upgrades has 0 steps, so at level 0 it is both maximum and locked. Maximum
    // wins: it is tested first below, and the level container stays visible for it.
    const bool maximum = level >= steps;
    const bool locked = level <= 0;
    const bool enough = !maximum && deck::HasEnoughTokens(selection);
    _levelContainer->SetActive(!locked || maximum);
    _levelTitle->gameObject()->SetActive(!maximum);
    // The two conditions are exact opposites, so one of the two buttons shows at a time. Short of
    // tokens, the disabled one stays tappable to explain why.
    _purchaseBtn->gameObject()->SetActive(!maximum && enough);
    _disabledBtn->gameObject()->SetActive(maximum || !enough);
    _disabledBtn->SetInteractable(!maximum);
    _buttonPurchaseContainer->SetActive(!maximum && !locked);
    _buttonMessageContainer->SetActive(maximum || locked);
    // Hidden up front for all states; only ShowNextLevel turns it on again, once it has found data
    // for the next level.
    _upgradeContainer->SetActive(false);
    if (maximum) {
        _levelDescription->text = Strings::Get("ANCIENT_INFO_CELL_LEVEL_TITLE_MAX");
        _buttonMessageContainerTitle->text = Strings::Get("ANCIENT_INFO_CELL_BUTTON_MAX_LEVEL");
        // White even though enough is false here, since the message states a finished unit and not
        // a missing price.
        SetButtonContentActive(true);
        ResetNrOfLevelIndicators(steps);
        SetLevel(steps);
        return;
    }
    SetButtonContentActive(enough);
    if (locked) {
        _buttonMessageContainerTitle->text = Strings::Get("ANCIENT_INFO_CELL_BUTTON_UNLOCK");
        return;
    }
    _buttonPurchaseContainerValue->text = ToText(deck::NextUpgradeGold(selection));
    ResetNrOfLevelIndicators(steps);
    SetLevel(level);
    ShowNextLevel(unit, level);
}

// Describes what level + 1 brings: at level 3 it reads the data of level 4. Without usable data it
// returns early and the upgrade container stays hidden.
void AncientInfoCell::ShowNextLevel(const UnitData& unit, int level) {
    const auto* stats = unit.GetLevelStatData(level + 1);
    if (!stats || stats->size() < 2) return;
    _upgradeContainer->SetActive(true);
    // The second entry is the one described, which is why fewer than two entries end the method
    // above.
    const auto& properties = GorathExtensions::Properties((*stats)[1].statType);
    _nextLevelName->text = properties.localizedName();
    _levelDescription->text = properties.localizedDescription();
    const auto hero = deck::Profile().GameData()->FindGorath(properties.gorathId);
    VAssetManager::IconFilter filter{.gorathData = hero ? hero->gorathData : nullptr,
                                     .iconType = properties.iconType};
    VAssetManager::GetAssets(
        [&, icon = _nextLevelIcon, index = properties.iconIndex](VAssetManager& assets) {
            assets.GetFilteredIcon(filter, [icon, index](UIAbstractOrbIconController* source) {
                if (!icon || !source) return;
                icon->sprite = source->GetSprite(index);
                icon->MarkChanged();
            });
        });
}

void AncientInfoCell::SetButtonContentActive(bool active) {
    const Color colour = active ? Color::white : _purchaseBtnContentDisabledColor;
    _buttonMessageContainerTitle->color = colour;
    _buttonPurchaseContainerTitle->color = colour;
    _buttonPurchaseContainerValue->color = colour;
    _buttonPurchaseContainerCoin->color = colour;
}

// Adds or removes only the difference: going from 5 indicators to 3 destroys the last two and
// keeps the rest. A negative number counts as 0.
void AncientInfoCell::ResetNrOfLevelIndicators(int nr) {
    const auto target = static_cast<std::size_t>(std::max(0, nr));
    while (_levelIndicators.size() > target) {
        if (_levelIndicators.back()) Destroy(_levelIndicators.back()->gameObject());
        _levelIndicators.pop_back();
    }
    while (_levelIndicators.size() < target) {
        const Ref<GameObject> copy =
            Instantiate(_levelIndicatorPrefab.get(), _levelIndicatorContainer->transform().get());
        copy->SetActive(true);
        const Ref<SpriteWidget> indicator = copy->GetComponent<SpriteWidget>();
        const Vector3 start = _levelIndicatorPrefab->transform()->localPosition();
        // The size before the push is the new indicator's index, so with a width of 20 the copies
        // stand at x = 0, 25 and 50.
        const auto i = static_cast<float>(_levelIndicators.size());
        copy->transform()->SetLocalPosition(
            {i * (static_cast<float>(indicator->width()) + 5), start.y, start.z});
        _levelIndicators.push_back(indicator);
    }
}

// Needs ResetNrOfLevelIndicators first, as it only recolours what exists. The level is clamped to
// the indicators: level 2 of 5 lights the first two, a negative level none.
void AncientInfoCell::SetLevel(int level) {
    const auto full =
        std::min(static_cast<std::size_t>(std::max(0, level)), _levelIndicators.size());
    for (std::size_t i = 0; i < _levelIndicators.size(); ++i)
        _levelIndicators[i]->SetSpriteName(i < full ? INDICATOR_ACTIVE_SPRITE_NAME
                                                    : INDICATOR_INACTIVE_SPRITE_NAME);
}

}  // namespace gorath
