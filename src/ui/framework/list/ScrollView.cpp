// The list view's binding, its data changes and the making of rows.

#include "ui/framework/list/ScrollView.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "foundation/ExtensionMethods.h"

namespace gorath {

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("arrangement", &ScrollView::_arrangement);
    fields.Add("cellSpaceY", &ScrollView::cellSpaceY);
    fields.Add("cellSpaceX", &ScrollView::cellSpaceX);
    fields.Add("pullDownToRefreshPrefab", &ScrollView::pullDownToRefreshPrefab);
    fields.Add("pullDownToRefreshList", &ScrollView::pullDownToRefreshList);
    fields.Add("infinite", &ScrollView::_infinite);
    fields.Add("rootTransform", &ScrollView::_rootTransform);
    fields.Add("boundsCalculationMode", &ScrollView::boundsCalculationMode);
}
GORATH_REGISTER(ScrollView);

void ScrollView::DebugLog(std::string_view message) {
    ExtensionMethods::Log("[Scrollview] " + std::string(message));
}

Ref<Panel> ScrollView::rootPanel() const {
    // Looked up on first use and kept; a lookup that finds nothing is tried again at the next
    // call.
    if (!_rootPanel) _rootPanel = GetComponent<Panel>();
    return _rootPanel;
}

Ref<DragScroll> ScrollView::uiScrollView() const {
    if (!_uiScrollView) _uiScrollView = GetComponent<DragScroll>();
    return _uiScrollView;
}

const Containers& ScrollView::GetActiveContainers() const {
    static const Containers none;
    return _recycleBin ? _recycleBin->activeContainers : none;
}

void ScrollView::SetAdapter(AbstractListAdapter* newAdapter) {
    if (_recycleBin) _recycleBin->Clear();
    // The adapter let go would otherwise go on rebuilding this list from the new one.
    if (_adapter) _adapter->onNotifyDataSetChanged = nullptr;
    _adapter = newAdapter;
    // Lowered so that `InitScrollView` hooks up the adapter and makes a fresh bin, even when the
    // same adapter is bound again.
    _dataChangedDelegatesAdded = false;
    InitScrollView();
    SetSelection(0, ContainerPivot::Top, 0);
    uiScrollView()->UpdateScrollBars();
}

void ScrollView::InitScrollView() {
    if (_adapter && !_dataChangedDelegatesAdded) {
        // The hooks may outlive the list, so they test that it still exists before they call it.
        _adapter->onNotifyDataSetChanged = [self = Ref(this)](int selection) {
            if (self) self->OnDataSetChanged(selection);
        };
        rootPanel()->onClipMove = [self = Ref(this)] {
            if (self) self->OnClipMove();
        };
        _dataChangedDelegatesAdded = true;
        _recycleBin = std::make_unique<RecycleBin>();
    }
    DragScroll& drag = *uiScrollView();
    for (ScrollBar* bar : {drag.verticalScrollBar, drag.horizontalScrollBar}) {
        if (bar) bar->SetEnabled(false);
    }
    drag.axis = _arrangement == Arrangement::Horizontal ? Axis::Horizontal : Axis::Vertical;
}

void ScrollView::SetSelection(int position, ContainerPivot containerPivot, float offset) {
    if (!_adapter) return;
    // An empty list shows no rows, rather than keep those of the items it had before. Like any
    // layout, it also ends a pull and forgets how the list was moving.
    if (_adapter->GetCount() == 0) {
        ResetPullToRefresh();
        ClearList();
    } else {
        // A position past either end is clamped: in a list of 5, 12 becomes 4 and -3 becomes 0.
        // The empty list has to be dealt with first, as `std::clamp` needs a lower bound no
        // greater than the upper.
        FillFromIndex(std::clamp(position, 0, _adapter->GetCount() - 1), offset, containerPivot);
    }
    // Speed left from a drag would otherwise carry the list away from the selected item.
    uiScrollView()->currentMomentum = {};
}

void ScrollView::OnDataSetChanged(int selection) {
    _refreshingContainers = true;
    _refreshingContainerAdded = false;
    if (_adapter && _adapter->GetCount() > 0) {
        SetSelection(selection, ContainerPivot::Top, 0);
    } else {
        ClearList();
    }
    uiScrollView()->UpdateScrollBars();
    transform()->SetLocalPosition({});
    rootPanel()->SetClipOffset({});
    // Lowered last, since putting the transform and the clip back to the start can itself count as
    // a clip move.
    _refreshingContainers = false;
}

void ScrollView::ClearList() {
    // Done as a layout, so that the clip's move back to the start fetches no rows for items that
    // are no longer there.
    const bool wasRefreshing = std::exchange(_refreshingContainers, true);
    uiScrollView()->DisableSpring();
    // The spring stopped here would never tell a smooth scroll that it has ended.
    animating = false;
    _endDataIndexCursor = _topDataIndexCursor = 0;
    _nextAppendPosition = _nextPrependPosition = {};
    transform()->SetLocalPosition({});
    rootPanel()->SetClipOffset({});
    if (_recycleBin) _recycleBin->Clear();
    // Put back rather than lowered: `OnDataSetChanged` calls this with the flag already up and
    // still has the clip to move.
    _refreshingContainers = wasRefreshing;
}

ContainerPtr ScrollView::FindRow(int dataIndex) const {
    // Searches by item, not by place among the rows: with items 7 to 10 laid out, 8 gives the
    // second row and 3 gives null.
    const auto found = std::ranges::find(GetActiveContainers(), dataIndex, &Container::dataIndex);
    return found == GetActiveContainers().end() ? nullptr : *found;
}

ContainerPtr ScrollView::GetFirstVisibleContainerOnScreen() {
    if (!GetActiveContainers().empty()) _firstVisibleContainer = GetActiveContainers().front();
    return _firstVisibleContainer;
}

ContainerPtr ScrollView::GetLastVisibleContainerOnScreen() {
    if (!GetActiveContainers().empty()) _lastVisibleContainer = GetActiveContainers().back();
    return _lastVisibleContainer;
}

float ScrollView::scrollPosition() const {
    // A vertical list moves its root up to show later rows, so y grows along list space; a
    // horizontal one moves its clip to the right.
    return isVertical() ? rootPanelTransform()->localPosition().y : rootPanel()->clipOffset().x;
}

float ScrollView::viewLength() const {
    return isVertical() ? rootPanel()->clipSize.y : rootPanel()->clipSize.x;
}

ContainerPtr ScrollView::GetRow(int index) {
    // When no row of the type is parked, the adapter gets null and has to supply one. Adapter and
    // bin both have to exist by now.
    return _adapter->GetContainer(_recycleBin->GetScrapContainer(_adapter->GetModelType(index)),
                                  index, false);
}

// Parks the row again once it is measured, so that the next item of its type can use it. A row 100
// high with a spacing of 10 gives 110; without a row the result is 0, with no spacing added.
float ScrollView::MeasureItem(int index) {
    const int modelType = _adapter->GetModelType(index);
    const ContainerPtr row =
        _adapter->GetContainer(_recycleBin->GetScrapContainer(modelType), index, true);
    if (!row) return 0;
    // Set before parking, since the bin files the row under its type.
    row->SetModelType(modelType);
    row->Measure(true);
    row->SetParent(transform());
    row->SetScale(Vector3::one);
    _recycleBin->AddScrapContainer(row);
    return (isVertical() ? row->height + cellSpaceY : row->width + cellSpaceX);
}

// Joins a row to the end of the list in two systems at once: `coordinates` place the model, with y
// falling down the screen, while `top`, `bottom`, `left` and `right` grow along list space. A
// first row goes to `_nextAppendPosition` as it stands, and its extent is not set here.
void ScrollView::AppendContainer(int position, ContainerPtr container, bool setPosition) {
    Container& row = *container;
    row.dataIndex = position;
    row.rowId = _adapter->GetItemId(position);
    row.SetModelType(_adapter->GetModelType(position));
    row.SetParent(transform());
    row.SetScale(Vector3::one);
    row.Measure(true);

    const float w = row.width, h = row.height, bx = row.bounds.center.x, by = row.bounds.center.y;
    if (!GetActiveContainers().empty()) {
        const Container& last = *(_bottomActiveContainer = GetActiveContainers().back());
        const float lw = last.width, lh = last.height;
        // The centres lie half of both lengths plus the spacing apart, and the bounds' centres
        // correct for models that are not centred on their origin. A row 60 high after one of 100
        // at y 0, with a spacing of 10, goes to 0 - (30 + 50 + 10) = -90.
        _nextAppendPosition = {
            last.coordinates.x + (w / 2 + lw / 2 + cellSpaceX + last.bounds.center.x - bx),
            last.coordinates.y - (h / 2 + lh / 2 + cellSpaceY - last.bounds.center.y + by)};
        row.top = last.bottom;
        // With `last.bottom` at 110, that same row runs from 110 to 180, spacing included.
        row.bottom = last.bottom + h + cellSpaceY;
        row.left = last.right;
        row.right = last.right + w + cellSpaceX;
    } else {
        _bottomActiveContainer = nullptr;
    }

    const Vector2 center = rootPanel()->clipCenter;
    row.coordinates = isVertical() ? Vector2{center.x, _nextAppendPosition.y}
                                   : Vector2{_nextAppendPosition.x, center.y};
    // Added only after the old last row has been read, or the row would be placed against itself.
    _recycleBin->AddToActiveContainers(container, true);
    ++_endDataIndexCursor;
    if (setPosition) row.SetPosition();
}

void ScrollView::PrependContainer(int position, ContainerPtr container, bool setPosition) {
    Container& row = *container;
    row.dataIndex = position;
    row.rowId = _adapter->GetItemId(position);
    row.SetModelType(_adapter->GetModelType(position));
    row.Measure(true);
    row.SetParent(transform());
    row.SetScale(Vector3::one);

    const float w = row.width, h = row.height, bx = row.bounds.center.x, by = row.bounds.center.y;
    if (!GetActiveContainers().empty()) {
        _topActiveContainer = GetActiveContainers().front();
        _nextPrependPosition = _topActiveContainer->coordinates;
    }
    if (const ContainerPtr& first = _topActiveContainer) {
        _nextPrependPosition.x -=
            w / 2 + first->width / 2 + cellSpaceX + bx - first->bounds.center.x;
        // The opposite way from an append: a row 60 high before one of 100 at y 0, with a spacing
        // of 10, goes to 30 + 50 + 10 = 90.
        _nextPrependPosition.y +=
            h / 2 + first->height / 2 + cellSpaceY - by + first->bounds.center.y;
        row.bottom = first->top;
        // Extents are worked out backwards from the first row and may fall below 0: with
        // `first->top` at 0, that same row spans -70 to 0.
        row.top = first->top - h - cellSpaceY;
        row.right = first->left;
        row.left = first->left - w - cellSpaceX;
    }

    const Vector2 center = rootPanel()->clipCenter;
    row.coordinates = isVertical() ? Vector2{center.x, _nextPrependPosition.y}
                                   : Vector2{_nextPrependPosition.x, center.y};
    _recycleBin->AddToActiveContainers(container, false);
    --_topDataIndexCursor;
    if (setPosition) row.SetPosition();
}

}  // namespace gorath
