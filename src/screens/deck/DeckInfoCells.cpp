/*
 * Fills the info row under a line of icons and ties its folding to the row item bound to it.
 * SetCell puts two handlers on the item: one fills the texts when an icon is selected, the other
 * animates the height when the row is to open or close. Unbind takes both off again, before
 * another item is bound and on destruction. The unit and spell kinds differ in the texts that
 * their Select writes.
 */
#include "screens/deck/DeckInfoCells.h"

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
#include "screens/deck/DeckCells.h"
#include "screens/deck/DeckRules.h"
#include "screens/deck/DeckServices.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

void DeckInfoCell::Describe(Fields<DeckInfoCell>& fields) {
    fields.Base<Component>();
    fields.Add("_scrollViewAnimateHeight", &DeckInfoCell::_scrollViewAnimateHeight);
}

void DeckInfoCell::Init(ScrollView* scrollView) {
    _scrollViewAnimateHeight->Initialize(scrollView);
}

// Does nothing when no row is bound, so it may run before the first binding and again on
// destruction.
void DeckInfoCell::Unbind() {
    if (!_container) return;
    _container->SelectedAction().DisconnectAll(this);
    // Another info cell may have bound the same row since. If A binds a row and B binds it after,
    // expandOwner is B, so A must leave the action in place when it lets go, or the row could no
    // longer unfold.
    if (_container->expandOwner == this) {
        _container->ExpandAction = {};
        _container->expandOwner = nullptr;
    }
    _container = nullptr;
}

// The container must not be null. The old row is released first, so that its selections stop
// writing into this cell. The result is that of the instant resize, which the list cell passes on.
bool DeckInfoCell::SetCell(const std::shared_ptr<DeckRowObject>& container) {
    Unbind();
    _container = container;
    container->expandOwner = this;
    // The action is stored in the row, which may outlive this cell, so it holds a Ref and checks
    // it before use.
    container->ExpandAction = [self = Ref(this)](std::shared_ptr<DeckRowObject> row,
                                                 Action<> callback) {
        if (self) self->AnimateResize(row, std::move(callback));
    };
    container->SelectedAction().Connect(
        this, [this](const std::shared_ptr<DeckIcon>& icon) { Select(icon); });
    return _scrollViewAnimateHeight->ResizeInstantly(*container);
}

// A null row ends the call before the sound, and the callback is then not run from here.
void DeckInfoCell::AnimateResize(const std::shared_ptr<DeckRowObject>& row, Action<> callback) {
    if (!row) return;
    deck::Sounds().uiSelectUnitOrSpell.Play();
    _scrollViewAnimateHeight->AnimateResize(row, std::move(callback));
}

void DeckInfoCell::OnDestroy() {
    Unbind();
}

void UnitInfoCell::Describe(Fields<UnitInfoCell>& fields) {
    using C = UnitInfoCell;
    fields.Base<DeckInfoCell>();
    fields.Add("_unitCellPrefab", &C::_unitCellPrefab);
    fields.Add("_labelNameText", &C::_labelNameText);
    fields.Add("_labelInfoText", &C::_labelInfoText);
    fields.Add("_manaCostText", &C::_manaCostText);
    fields.Add("_amountOfMana", &C::_amountOfMana);
    fields.Add("_healthText", &C::_healthText);
    fields.Add("_amountOfHealth", &C::_amountOfHealth);
    fields.Add("_siegeDamageText", &C::_siegeDamageText);
    fields.Add("_amountOfSiegeDamange", &C::_amountOfSiegeDamange);
}
GORATH_REGISTER(UnitInfoCell);

void UnitInfoCell::FillStats(const UnitData& unit, float health, int mana, float siege) {
    _labelNameText->text = unit.localizedName();
    _labelInfoText->text = unit.localizedDescription();
    _healthText->text = Strings::Get("UNIT_DESCRIPTION_CELL_HEALTH");
    _manaCostText->text = Strings::Get("UNIT_DESCRIPTION_CELL_MANA_COST");
    _siegeDamageText->text = Strings::Get("UNIT_DESCRIPTION_CELL_SIEGE_DAMAGE");
    _amountOfHealth->text = deck::StatText(health);
    _amountOfMana->text = ToText(mana);
    _amountOfSiegeDamange->text = deck::StatText(siege);
}

// The icon must be a unit: the reference cast throws std::bad_cast for another kind.
void UnitInfoCell::Select(const std::shared_ptr<DeckIcon>& icon) {
    SelectUnit(dynamic_cast<const UnitCellObject&>(*icon));
}

// Takes both stats at level 0. Health loses its fraction before formatting, so 153.7 is passed on
// as 153, while siege damage keeps its fraction.
void UnitInfoCell::SelectUnit(const UnitCellObject& unitCellObject) {
    const UnitData& unit = *unitCellObject.unitData;
    using enum DestructibleStatType;
    const float health = unit.ModifyStatValueBasedOnLevel(0, Health, unit.GetStatValue(Health));
    FillStats(unit, static_cast<float>(static_cast<int>(health)), unit.cost,
              unit.ModifyStatValueBasedOnLevel(0, VillageDamage, unit.GetStatValue(VillageDamage)));
}

void SpellInfoCell::Describe(Fields<SpellInfoCell>& fields) {
    fields.Base<DeckInfoCell>();
    fields.Add("_labelName", &SpellInfoCell::_labelName);
    fields.Add("_labelInfoText", &SpellInfoCell::_labelInfoText);
    fields.Add("_amountOfMana", &SpellInfoCell::_amountOfMana);
    fields.Add("_amountOfManaTitle", &SpellInfoCell::_amountOfManaTitle);
}
GORATH_REGISTER(SpellInfoCell);

// The title is the same for every spell, so it is set once per binding and not on each selection.
bool SpellInfoCell::SetCell(const std::shared_ptr<DeckRowObject>& container) {
    _amountOfManaTitle->text = Strings::Get("SPELLS_INFO_AMOUNT_TITLE");
    return DeckInfoCell::SetCell(container);
}

void SpellInfoCell::Select(const std::shared_ptr<DeckIcon>& icon) {
    SelectSpell(dynamic_cast<const SpellCellObject&>(*icon));
}

// Unlike unitData, spellData has no default object, so it must have been set before the icon is
// selected.
void SpellInfoCell::SelectSpell(const SpellCellObject& spellObject) {
    const SpellData& spell = *spellObject.spellData;
    _amountOfMana->text = ToText(spell.orbCost());
    _labelInfoText->text = spell.localizedDescription();
    _labelName->text = spell.localizedName();
}

}  // namespace gorath
