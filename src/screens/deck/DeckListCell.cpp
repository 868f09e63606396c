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
    fields.Add("rowWidget", &DeckListCell::_rowWidget);
    fields.Add("infoCell", &DeckListCell::_infoCell);
    fields.Add("eventWidget", &DeckListCell::_eventWidget);
    fields.Add("cellPrefab", &DeckListCell::_cellPrefab);
}
GORATH_REGISTER(UnitListCell);
GORATH_REGISTER(SpellListCell);
GORATH_REGISTER(AncientListCell);

void DeckListCell::Init(ScrollView* scrollView, const DeckCell* cellPrefab, int count) {
    if (!cellPrefab) cellPrefab = _cellPrefab.get();
    _infoCell->Init(scrollView);
    const auto width = static_cast<int>(scrollView->rootPanel()->clipSize.x);
    _rowWidget->SetWidth(width);
    if (_eventWidget) _eventWidget->SetWidth(width);
    _scrollViewWidth = static_cast<float>(width);
    _cellWidth = static_cast<float>(cellPrefab->widget->width());
    for (int index = 0; index < count; ++index) {
        const Ref<DeckCell> cell = Instantiate(cellPrefab, transform().get());
        cell->gameObject()->SetActive(true);
        cell->transform()->SetLocalPosition(GetCellPositionForIndex(index, count));
        // A cell lifted out above a highlight may outlive its row.
        cell->InitCell([self = Ref(this)](std::shared_ptr<DeckIcon> icon) {
            if (self) self->OnClicked(icon);
        });
        _cells.push_back(cell);
    }
}

Vector3 DeckListCell::GetCellPositionForIndex(int index, int max) const {
    return deck::CellPosition(index, max, _scrollViewWidth, _cellWidth);
}

bool DeckListCell::SetCell(const std::shared_ptr<DeckRowObject>& container) {
    _container = container;
    const bool measured = _infoCell->SetCell(container);
    const DeckIcons icons = container->Icons();
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        const Ref<DeckCell>& cell = _cells[index];
        const bool shown = index < icons.size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        cell->SetUpCell(icons[index]);
        if (icons[index]->Clicked) _infoCell->Select(icons[index]);
    }
    if (_eventWidget) _eventWidget->UpdateAnchors();
    return measured;
}

void DeckListCell::OnClicked(const std::shared_ptr<DeckIcon>& clicked) {
    const std::shared_ptr<DeckRowObject> row = _container;
    if (!row) return;
    row->SelectedAction()(clicked);
    if (!row->Expanded || clicked == row->Current())
        SafeInvoke(row->ExpandAndCloseAllOtherAction, row);
    row->Current() = clicked;
}

void DeckListCell::OnDestroy() {
    _container = nullptr;
}

}  // namespace gorath
