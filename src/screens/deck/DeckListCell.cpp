/*
 * Lays out one row of a deck list: a line of icon cells with an info cell below. Init runs once
 * per row and creates the cells, and SetCell then binds row items to them one after another,
 * reusing the same cells. A tapped cell reports to OnClicked, which raises the row's selection
 * action and, where needed, its expand action. The three kinds of row supply their own widgets and
 * prefabs through small overrides.
 */
#include "screens/deck/DeckListCell.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "screens/deck/DeckCells.h"
#include "screens/deck/DeckInfoCells.h"
#include "screens/deck/DeckRules.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

void DeckListCell::Describe(Fields<DeckListCell>& fields) {
    fields.Base<Component>();
    fields.Add("_eventWidget", &DeckListCell::_eventWidget);
}

void UnitListCell::Describe(Fields<UnitListCell>& fields) {
    fields.Base<DeckListCell>();
    fields.Add("_unitListCellWidget", &UnitListCell::_unitListCellWidget);
    fields.Add("_unitInfoCell", &UnitListCell::_unitInfoCell);
}
GORATH_REGISTER(UnitListCell);

void SpellListCell::Describe(Fields<SpellListCell>& fields) {
    fields.Base<DeckListCell>();
    fields.Add("_spellCellPrefab", &SpellListCell::_spellCellPrefab);
    fields.Add("_spellListCellWidget", &SpellListCell::_spellListCellWidget);
    fields.Add("_spellInfoCell", &SpellListCell::_spellInfoCell);
}
GORATH_REGISTER(SpellListCell);

void AncientListCell::Describe(Fields<AncientListCell>& fields) {
    fields.Base<DeckListCell>();
    fields.Add("_ancientCellPrefab", &AncientListCell::_ancientCellPrefab);
    fields.Add("_ancientListCellWidget", &AncientListCell::_ancientListCellWidget);
    fields.Add("_ancientInfoCell", &AncientListCell::_ancientInfoCell);
}
GORATH_REGISTER(AncientListCell);

DeckInfoCell* UnitListCell::InfoCell() const {
    return _unitInfoCell.get();
}
DeckInfoCell* SpellListCell::InfoCell() const {
    return _spellInfoCell.get();
}
DeckInfoCell* AncientListCell::InfoCell() const {
    return _ancientInfoCell.get();
}

// Ignores the prefab passed in: spell icons are spaced by the row's own prefab, even when the
// cells are made from another.
const DeckCell* SpellListCell::WidthTemplate(const DeckCell*) const {
    return _spellCellPrefab.get();
}
const DeckCell* SpellListCell::OwnCellPrefab() const {
    return _spellCellPrefab.get();
}
const DeckCell* AncientListCell::WidthTemplate(const DeckCell*) const {
    return _ancientCellPrefab.get();
}
const DeckCell* AncientListCell::OwnCellPrefab() const {
    return _ancientCellPrefab.get();
}

Ref<DeckInfoCell> DeckListCell::infoCell() const {
    return InfoCell();
}

// Appends count cells on each call, so a second call would double the row. Both widths must be
// stored before the loop, as the cell positions are computed from them.
void DeckListCell::Init(ScrollView* scrollView, const DeckCell* cellPrefab, int count) {
    if (!cellPrefab) cellPrefab = OwnCellPrefab();
    InfoCell()->Init(scrollView);
    // Drags and presses on a row reach the list's drag scrolling by themselves, as every pointer
    // event rises to the handlers above the object it starts on: the row has nothing to forward.
    const auto width = static_cast<int>(scrollView->rootPanel()->clipSize.x);
    RowWidget()->SetWidth(width);
    _scrollViewWidth = static_cast<float>(width);
    _cellWidth = static_cast<float>(WidthTemplate(cellPrefab)->widget->width());
    std::vector<Ref<DeckCell>>& cells = Cells();
    for (int index = 0; index < count; ++index) {
        const Ref<DeckCell> cell = Instantiate(cellPrefab, transform().get());
        cell->gameObject()->SetActive(true);
        cell->transform()->SetLocalPosition(GetCellPositionForIndex(index, count));
        // A cell lifted out above a highlight may outlive its row.
        cell->InitCell([self = Ref(this)](std::shared_ptr<DeckIcon> icon) {
            if (self) self->OnClicked(icon);
        });
        cells.push_back(cell);
    }
}

Vector3 DeckListCell::GetCellPositionForIndex(int index, int max) const {
    return deck::CellPosition(index, max, _scrollViewWidth, _cellWidth);
}

// With 5 cells and 3 icons, cells 0 to 2 are filled and cells 3 and 4 hidden; icons beyond the
// last cell are not shown.
bool DeckListCell::SetCell(const std::shared_ptr<DeckRowObject>& container) {
    Container() = container;
    DeckInfoCell& info = *InfoCell();
    const bool measured = info.SetCell(container);
    const DeckIcons icons = container->Icons();
    const std::vector<Ref<DeckCell>>& cells = Cells();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Ref<DeckCell>& cell = cells[index];
        const bool shown = index < icons.size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        cell->SetUpCell(icons[index]);
        // The info cell is bound already, so the selected icon's details can be restored when the
        // row comes back into view.
        if (icons[index]->Clicked) info.Select(icons[index]);
    }
    if (_eventWidget) _eventWidget->UpdateAnchors();
    return measured;
}

void DeckListCell::OnClicked(const std::shared_ptr<DeckIcon>& clicked) {
    // A copy keeps the row alive even if a handler below rebinds or clears this cell.
    const std::shared_ptr<DeckRowObject> row = Container();
    if (!row) return;
    row->SelectedAction()(clicked);
    // On a closed row, a tap on A raises the expand action. With the row then open, a tap on B
    // only changes the details, and a second tap on B raises the action again.
    if (!row->Expanded || clicked == row->Current())
        SafeInvoke(row->ExpandAndCloseAllOtherAction, row);
    // Set after the comparison above, or every tap would look like a repeat.
    row->Current() = clicked;
}

// With the row gone, OnClicked returns early for a tap that still arrives.
void DeckListCell::OnDestroy() {
    Container() = nullptr;
}

}  // namespace gorath
