#pragma once

#include <memory>
#include <vector>

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/SafeInvoke.h"
#include "screens/deck/DeckItems.h"

namespace gorath {

class DeckCell;
class DeckInfoCell;
class ScrollView;
class Widget;

/// A line of icon cells spread over the list's width, with its info row below. The three lists'
/// row views share this base, and with it one set of names for the row's widget, info cell, icon
/// cells and bound item.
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

    const Ref<DeckInfoCell>& infoCell() const { return _infoCell; }
    const std::vector<Ref<DeckCell>>& cells() const { return _cells; }
    const std::shared_ptr<DeckRowObject>& container() const { return _container; }

private:
    void OnDestroy() override;

    Ref<Widget> _rowWidget;
    Ref<DeckInfoCell> _infoCell;
    Ref<Widget> _eventWidget;
    Ref<DeckCell> _cellPrefab;
    float _scrollViewWidth = 0;
    float _cellWidth = 0;
    std::vector<Ref<DeckCell>> _cells;
    std::shared_ptr<DeckRowObject> _container;
};

/// The row views of the three lists differ only in their templates.
class UnitListCell : public DeckListCell {
public:
    using UnitCellObject = gorath::UnitCellObject;
    static void Describe(Fields<UnitListCell>& fields) { fields.Base<DeckListCell>(); }
    void OnUnitClicked(const std::shared_ptr<DeckIcon>& clickedUnit) { OnClicked(clickedUnit); }
};
class SpellListCell : public DeckListCell {
public:
    using SpellCellObject = gorath::SpellCellObject;
    static void Describe(Fields<SpellListCell>& fields) { fields.Base<DeckListCell>(); }
    void OnSpellClicked(const std::shared_ptr<DeckIcon>& clickedSpell) { OnClicked(clickedSpell); }
};
class AncientListCell : public DeckListCell {
public:
    using AncientCellObject = gorath::AncientCellObject;
    static void Describe(Fields<AncientListCell>& fields) { fields.Base<DeckListCell>(); }
    /// What the ancient container reads of its rows.
    const Ref<DeckInfoCell>& ancientInfoCell() const { return infoCell(); }
    const std::vector<Ref<DeckCell>>& currentAncientCells() const { return cells(); }
    const std::shared_ptr<DeckRowObject>& ancientContainer() const { return container(); }
    void OnAncientClicked(const std::shared_ptr<DeckIcon>& clickedAncient) {
        OnClicked(clickedAncient);
    }
};

}  // namespace gorath
