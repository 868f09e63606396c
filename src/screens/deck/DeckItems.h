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

/// One icon of a deck list. Its cells redraw themselves on `RefreshAction`.
struct DeckIcon : Tracked {
    ~DeckIcon() override = default;
    /// The unit's or spell's id, by which its icon is looked up.
    virtual int Id() const = 0;

    /// The selected icon of the list.
    bool Clicked = false;
    Event<> RefreshAction;
    std::shared_ptr<Sprite> texture;
};

struct UnitCellObject : DeckIcon {
    int Id() const override { return unitData->ID; }
    bool unlocked = true;
    bool isNewInTheList = false;
    std::shared_ptr<UnitData> unitData = std::make_shared<UnitData>();
};

struct SpellCellObject : DeckIcon {
    int Id() const override { return spellData->ID; }
    bool unlocked = true;
    bool isNewInTheList = false;
    std::shared_ptr<SpellData> spellData;
};

struct AncientCellObject : DeckIcon {
    int Id() const override { return ancientUnitSelectionData.unit->unitData->ID; }
    AncientUnitSelection ancientUnitSelectionData;
};

using DeckIcons = std::vector<std::shared_ptr<DeckIcon>>;

/// A row of icons, with the info row below it that shows the one tapped last.
struct DeckRowObject : IUnitCellContainer, ScrollViewAnimateHeight::IScrollAnimateable {
    /// The icon of this row tapped last.
    std::shared_ptr<DeckIcon> current;
    DeckIcons icons;
    /// Opens the info row if closed, closes it if open; set by the info cell bound to the row.
    Action<std::shared_ptr<DeckRowObject>, Action<>> ExpandAction;
    /// The info cell that set `ExpandAction`, which alone may clear it.
    const void* expandOwner = nullptr;
    Action<std::shared_ptr<DeckRowObject>> ExpandAndCloseAllOtherAction;
    /// The list's selection toggle, then the info cell's fill.
    Event<const std::shared_ptr<DeckIcon>&> SelectedAction;
    /// Ancient rows only: buys the next upgrade of the unit shown.
    Action<AncientUnitSelection> OnBuyUpgradeButtonClicked;
};

using DeckEntry = std::shared_ptr<IUnitCellContainer>;

}  // namespace gorath
