#pragma once

#include <memory>
#include <vector>

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/SafeInvoke.h"
#include "screens/deck/DeckItems.h"

namespace gorath {

class AncientCell;
class AncientInfoCell;
class DeckCell;
class DeckInfoCell;
class ScrollView;
class SpellCell;
class SpellInfoCell;
class UnitCell;
class UnitInfoCell;
class Widget;

/// A line of icon cells spread over the list's width, with its info row below. The three lists'
/// row views share this base for the work; each keeps its widget, info cell, icon cells and bound
/// item under its own names, which the base reaches through the accessors below.
class DeckListCell : public Component {
public:
    static void Describe(Fields<DeckListCell>& fields);

    /// Builds the row once. Without `cellPrefab` the row's own template serves.
    void Init(ScrollView* scrollView, const DeckCell* cellPrefab, int count);
    Vector3 GetCellPositionForIndex(int index, int max) const;
    /// Binds a row item. Returns false, so that the row is measured again.
    bool SetCell(const std::shared_ptr<DeckRowObject>& container);
    /// The tap handler given to the icon cells; each row view names it for its kind.
    void OnClicked(const std::shared_ptr<DeckIcon>& clicked);

    Ref<DeckInfoCell> infoCell() const;
    const std::vector<Ref<DeckCell>>& cells() const {
        return const_cast<DeckListCell*>(this)->Cells();
    }
    const std::shared_ptr<DeckRowObject>& container() const {
        return const_cast<DeckListCell*>(this)->Container();
    }

protected:
    virtual Ref<Widget>& RowWidget() = 0;
    virtual DeckInfoCell* InfoCell() const = 0;
    virtual std::vector<Ref<DeckCell>>& Cells() = 0;
    virtual std::shared_ptr<DeckRowObject>& Container() = 0;
    /// The template whose width gives the cell width: the one given to `Init`, or the row's own.
    virtual const DeckCell* WidthTemplate(const DeckCell* given) const { return given; }
    /// The row's own icon cell template, if it has one.
    virtual const DeckCell* OwnCellPrefab() const { return nullptr; }

    Ref<Widget> _eventWidget;
    float _scrollViewWidth = 0;
    float _cellWidth = 0;

private:
    void OnDestroy() override;
};

/// The row view of the unit list; its cell width comes from the template it is given.
class UnitListCell : public DeckListCell {
public:
    using UnitCellObject = gorath::UnitCellObject;
    static void Describe(Fields<UnitListCell>& fields);
    void OnUnitClicked(const std::shared_ptr<DeckIcon>& clickedUnit) { OnClicked(clickedUnit); }

    Ref<Widget> _unitListCellWidget;
    Ref<UnitInfoCell> _unitInfoCell;
    /// Each a `UnitCell`.
    std::vector<Ref<DeckCell>> _currentUnitCells;
    /// Each a `UnitCellContainerObject`.
    std::shared_ptr<DeckRowObject> _unitContainer;

private:
    Ref<Widget>& RowWidget() override { return _unitListCellWidget; }
    DeckInfoCell* InfoCell() const override;
    std::vector<Ref<DeckCell>>& Cells() override { return _currentUnitCells; }
    std::shared_ptr<DeckRowObject>& Container() override { return _unitContainer; }
};

/// The row view of the spell list; its cell width comes from its own template.
class SpellListCell : public DeckListCell {
public:
    using SpellCellObject = gorath::SpellCellObject;
    static void Describe(Fields<SpellListCell>& fields);
    void OnSpellClicked(const std::shared_ptr<DeckIcon>& clickedSpell) { OnClicked(clickedSpell); }

    Ref<SpellCell> _spellCellPrefab;
    Ref<Widget> _spellListCellWidget;
    Ref<SpellInfoCell> _spellInfoCell;
    /// Each a `SpellCell`.
    std::vector<Ref<DeckCell>> _currentSpellCells;
    /// Each a `SpellCellContainerObject`.
    std::shared_ptr<DeckRowObject> _spellContainer;

private:
    Ref<Widget>& RowWidget() override { return _spellListCellWidget; }
    DeckInfoCell* InfoCell() const override;
    std::vector<Ref<DeckCell>>& Cells() override { return _currentSpellCells; }
    std::shared_ptr<DeckRowObject>& Container() override { return _spellContainer; }
    const DeckCell* WidthTemplate(const DeckCell* given) const override;
    const DeckCell* OwnCellPrefab() const override;
};

/// The row view of the ancient list; its cell width comes from its own template.
class AncientListCell : public DeckListCell {
public:
    using AncientCellObject = gorath::AncientCellObject;
    static void Describe(Fields<AncientListCell>& fields);
    /// What the ancient container reads of its rows.
    Ref<DeckInfoCell> ancientInfoCell() const { return infoCell(); }
    const std::vector<Ref<DeckCell>>& currentAncientCells() const { return cells(); }
    const std::shared_ptr<DeckRowObject>& ancientContainer() const { return container(); }
    void OnAncientClicked(const std::shared_ptr<DeckIcon>& clickedAncient) {
        OnClicked(clickedAncient);
    }

    Ref<AncientCell> _ancientCellPrefab;
    Ref<Widget> _ancientListCellWidget;
    Ref<AncientInfoCell> _ancientInfoCell;
    /// Each an `AncientCell`.
    std::vector<Ref<DeckCell>> _currentAncientCells;
    /// Each an `AncientCellContainerObject`.
    std::shared_ptr<DeckRowObject> _ancientContainer;

private:
    Ref<Widget>& RowWidget() override { return _ancientListCellWidget; }
    DeckInfoCell* InfoCell() const override;
    std::vector<Ref<DeckCell>>& Cells() override { return _currentAncientCells; }
    std::shared_ptr<DeckRowObject>& Container() override { return _ancientContainer; }
    const DeckCell* WidthTemplate(const DeckCell* given) const override;
    const DeckCell* OwnCellPrefab() const override;
};

}  // namespace gorath
