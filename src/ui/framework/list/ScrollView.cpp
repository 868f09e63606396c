// The list view's binding, its geometry and the making of rows.

#include "ui/framework/list/ScrollView.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"

namespace gorath {

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("arrangement", &ScrollView::arrangement);
    fields.Add("cellSpaceY", &ScrollView::cellSpaceY);
    fields.Add("cellSpaceX", &ScrollView::cellSpaceX);
    fields.Add("pullDownToRefreshPrefab", &ScrollView::pullDownToRefreshPrefab);
    fields.Add("pullDownToRefreshList", &ScrollView::pullDownToRefreshList);
    fields.Add("infinite", &ScrollView::infinite);
    fields.Add("rootTransform", &ScrollView::rootTransform);
    fields.Add("boundsCalculationMode", &ScrollView::boundsCalculationMode);
}
GORATH_REGISTER(ScrollView);

Ref<Panel> ScrollView::rootPanel() const {
    return GetComponent<Panel>();
}

Ref<DragScroll> ScrollView::uiScrollView() const {
    return GetComponent<DragScroll>();
}

void ScrollView::SetAdapter(AbstractListAdapter* newAdapter) {
    recycleBin.Clear();
    if (adapter) adapter->onNotifyDataSetChanged = nullptr;
    adapter = newAdapter;
    if (adapter) {
        adapter->onNotifyDataSetChanged = [self = Ref(this)](int selection) {
            if (self) self->OnDataSetChanged(selection);
        };
        rootPanel()->onClipMove = [self = Ref(this)] {
            if (self) self->OnClipMove();
        };
    }

    DragScroll& drag = *uiScrollView();
    for (ScrollBar* bar : {drag.verticalScrollBar, drag.horizontalScrollBar}) {
        if (bar) bar->SetEnabled(false);
    }
    drag.axis = isVertical() ? Axis::Vertical : Axis::Horizontal;
    SetSelection(0);
    drag.UpdateScrollBars();
}

void ScrollView::SetSelection(int position, ContainerPivot containerPivot, float offset) {
    if (!adapter) return;
    // An empty list shows no rows, rather than those of the items it had before.
    if (adapter->GetCount() == 0) {
        ClearList();
    } else {
        FillFromIndex(std::clamp(position, 0, adapter->GetCount() - 1), offset, containerPivot);
    }
    uiScrollView()->currentMomentum = {};
}

void ScrollView::OnDataSetChanged(int selection) {
    if (adapter && adapter->GetCount() > 0) {
        SetSelection(selection);
    } else {
        ClearList();
    }
    uiScrollView()->UpdateScrollBars();
}

ContainerPtr ScrollView::FindRow(int dataIndex) const {
    const auto found = std::ranges::find(GetActiveContainers(), dataIndex, &Container::dataIndex);
    return found == GetActiveContainers().end() ? nullptr : *found;
}

ContainerPtr ScrollView::GetFirstVisibleContainerOnScreen() {
    if (!GetActiveContainers().empty()) firstVisibleContainer = GetActiveContainers().front();
    return firstVisibleContainer;
}

ContainerPtr ScrollView::GetLastVisibleContainerOnScreen() {
    if (!GetActiveContainers().empty()) lastVisibleContainer = GetActiveContainers().back();
    return lastVisibleContainer;
}

float ScrollView::scrollPosition() const {
    return isVertical() ? rootPanelTransform()->localPosition().y : rootPanel()->clipOffset().x;
}

float ScrollView::viewLength() const {
    return isVertical() ? rootPanel()->clipSize.y : rootPanel()->clipSize.x;
}

Bounds ScrollView::listViewBounds() const {
    const Panel& panel = *rootPanel();
    const float middle = ToPanel((content.start + content.end) / 2);
    const float length = content.end - content.start;
    if (isVertical())
        return {{panel.clipCenter.x, middle, 0},
                Vector3{panel.clipSize.x, length, contentDepth} / 2};
    return {{middle, panel.clipCenter.y, 0}, Vector3{length, panel.clipSize.y, contentDepth} / 2};
}

float ScrollView::ToPanel(float distance) const {
    const Vector2 center = rootPanel()->clipCenter;
    const float fromCenter = distance - viewLength() / 2;
    return isVertical() ? center.y - fromCenter : center.x + fromCenter;
}

float ScrollView::ToList(float coordinate) const {
    return isVertical() ? ToPanel(0) - coordinate : coordinate - ToPanel(0);
}

ScrollView::Span ScrollView::ExtentOf(const Container& row) const {
    return isVertical() ? Span{row.top, row.bottom} : Span{row.left, row.right};
}

float ScrollView::EdgeOf(const Container& row) const {
    const float middle = isVertical() ? row.coordinates.y + row.bounds.center.y
                                      : row.coordinates.x + row.bounds.center.x;
    return ToList(middle) - LengthOf(row) / 2;
}

void ScrollView::Place(Container& row, float edge, Span extent) const {
    const float middle = ToPanel(edge + LengthOf(row) / 2);
    row.coordinates = rootPanel()->clipCenter;
    if (isVertical()) {
        row.coordinates.y = middle - row.bounds.center.y;
        std::tie(row.top, row.bottom, row.left, row.right) =
            std::tuple(extent.start, extent.end, 0, row.width);
    } else {
        row.coordinates.x = middle - row.bounds.center.x;
        std::tie(row.left, row.right, row.top, row.bottom) =
            std::tuple(extent.start, extent.end, 0, row.height);
    }
}

ContainerPtr ScrollView::FetchRow(int index, bool isMeasurePass, bool measuresAnew) {
    const int modelType = adapter->GetModelType(index);
    ContainerPtr row =
        adapter->GetContainer(recycleBin.GetScrapContainer(modelType), index, isMeasurePass);
    if (!row) throw std::logic_error("The adapter has no row for item " + std::to_string(index));
    row->dataIndex = index;
    row->rowId = adapter->GetItemId(index);
    row->SetModelType(modelType);
    row->SetParent(transform());
    row->SetScale(Vector3::one);
    if (measuresAnew) row->isMeasured = false;
    row->Measure(true);
    return row;
}

float ScrollView::MeasureItem(int index) {
    const ContainerPtr row = FetchRow(index, true);
    recycleBin.AddScrapContainer(row);
    contentDepth = std::max(contentDepth, row->bounds.size().z);
    return LengthOf(*row) + spacing();
}

ContainerPtr ScrollView::AppendContainer() {
    const ContainerPtr last = GetActiveContainers().back();
    ContainerPtr row = FetchRow(endDataIndexCursor++, false);
    const float start = ExtentOf(*last).end;
    Place(*row, EdgeOf(*last) + LengthOf(*last) + spacing(),
          {start, start + LengthOf(*row) + spacing()});
    recycleBin.AddToActiveContainers(row, true);
    WrapCursors();
    return row;
}

ContainerPtr ScrollView::PrependContainer() {
    const ContainerPtr first = GetActiveContainers().front();
    ContainerPtr row = FetchRow(topDataIndexCursor--, false);
    const float stride = LengthOf(*row) + spacing();
    const float end = ExtentOf(*first).start;
    Place(*row, EdgeOf(*first) - stride, {end - stride, end});
    recycleBin.AddToActiveContainers(row, false);
    WrapCursors();
    return row;
}

void ScrollView::WrapCursors() {
    if (!isEndless()) return;
    if (topDataIndexCursor < 0) topDataIndexCursor = adapter->GetCount() - 1;
    if (endDataIndexCursor >= adapter->GetCount()) endDataIndexCursor = 0;
}

}  // namespace gorath
