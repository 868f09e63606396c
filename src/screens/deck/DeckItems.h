#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/Event.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/units/UnitData.h"
#include "service/model/AncientUnitSelection.h"
#include "ui/framework/list/ScrollViewAnimateHeight.h"

namespace gorath {

class Sprite;

/// An item of a deck list: its header or one of its rows of icons.
struct IUnitCellContainer {
    virtual ~IUnitCellContainer() = default;
};

/// The title at the top of a deck list.
struct DeckHeader : IUnitCellContainer {
    std::string TypeText;
};
struct UnitsHeader : DeckHeader {};
struct SpellsHeader : DeckHeader {};
struct AncientsHeader : DeckHeader {};

/// One icon of a deck list. Its cells redraw themselves on `RefreshAction`.
struct DeckIcon : Tracked {
    ~DeckIcon() override = default;
    /// The unit's or spell's id, by which its icon is looked up.
    virtual int Id() const = 0;
    /// The icon's picture, under the name that each kind gives it.
    virtual std::shared_ptr<Sprite>& Texture() = 0;
    const std::shared_ptr<Sprite>& Texture() const {
        return const_cast<DeckIcon*>(this)->Texture();
    }

    /// The selected icon of the list.
    bool Clicked = false;
    Event<> RefreshAction;
};

struct UnitCellObject : DeckIcon {
    int Id() const override { return unitData->ID; }
    using DeckIcon::Texture;
    std::shared_ptr<Sprite>& Texture() override { return unitTexture; }
    bool unlocked = true;
    bool isNewInTheList = false;
    std::shared_ptr<UnitData> unitData = std::make_shared<UnitData>();
    std::shared_ptr<Sprite> unitTexture;
};

struct SpellCellObject : DeckIcon {
    int Id() const override { return spellData->ID; }
    using DeckIcon::Texture;
    std::shared_ptr<Sprite>& Texture() override { return spellTexture; }
    bool unlocked = true;
    bool isNewInTheList = false;
    std::shared_ptr<SpellData> spellData;
    std::shared_ptr<Sprite> spellTexture;
};

struct AncientCellObject : DeckIcon {
    int Id() const override { return ancientUnitSelectionData.unit->unitData->ID; }
    using DeckIcon::Texture;
    std::shared_ptr<Sprite>& Texture() override { return AncientTexture; }
    AncientUnitSelection ancientUnitSelectionData;
    std::shared_ptr<Sprite> AncientTexture;
};

using DeckIcons = std::vector<std::shared_ptr<DeckIcon>>;
using SelectionAction = Event<const std::shared_ptr<DeckIcon>&>;

/// A row of icons, with the info row below it that shows the one tapped last. The rows of the
/// three lists keep their icons, the icon tapped last and the selection action under their own
/// names; one row view and one adapter serve all three through the accessors.
struct DeckRowObject : IUnitCellContainer, ScrollViewAnimateHeight::IScrollAnimateable {
    virtual DeckIcons& Icons() = 0;
    const DeckIcons& Icons() const { return const_cast<DeckRowObject*>(this)->Icons(); }
    /// The icon of this row tapped last.
    virtual std::shared_ptr<DeckIcon>& Current() = 0;
    /// The list's selection toggle, then the info cell's fill.
    virtual SelectionAction& SelectedAction() = 0;

    /// Opens the info row if closed, closes it if open; set by the info cell bound to the row.
    Action<std::shared_ptr<DeckRowObject>, Action<>> ExpandAction;
    /// The info cell that set `ExpandAction`, which alone may clear it.
    const void* expandOwner = nullptr;
    Action<std::shared_ptr<DeckRowObject>> ExpandAndCloseAllOtherAction;
};

struct UnitCellContainerObject : DeckRowObject {
    using DeckRowObject::Icons;
    DeckIcons& Icons() override { return units; }
    std::shared_ptr<DeckIcon>& Current() override { return currentUnit; }
    SelectionAction& SelectedAction() override { return SelectedUnitAction; }

    std::shared_ptr<DeckIcon> currentUnit;
    /// Each a `UnitCellObject`.
    DeckIcons units;
    SelectionAction SelectedUnitAction;
};

struct SpellCellContainerObject : DeckRowObject {
    using DeckRowObject::Icons;
    DeckIcons& Icons() override { return spells; }
    std::shared_ptr<DeckIcon>& Current() override { return currentSpell; }
    SelectionAction& SelectedAction() override { return SelectedSpellAction; }

    std::shared_ptr<DeckIcon> currentSpell;
    /// Each a `SpellCellObject`.
    DeckIcons spells;
    SelectionAction SelectedSpellAction;
};

struct AncientCellContainerObject : DeckRowObject {
    using DeckRowObject::Icons;
    DeckIcons& Icons() override { return ancients; }
    std::shared_ptr<DeckIcon>& Current() override { return currentAncientCellObject; }
    SelectionAction& SelectedAction() override { return SelectedAncientAction; }

    std::shared_ptr<DeckIcon> currentAncientCellObject;
    /// Each an `AncientCellObject`.
    DeckIcons ancients;
    SelectionAction SelectedAncientAction;
    /// Buys the next upgrade of the unit shown.
    Action<AncientUnitSelection> OnBuyUpgradeButtonClicked;
};

using DeckEntry = std::shared_ptr<IUnitCellContainer>;

}  // namespace gorath
