// Laying the list out round an item, and recycling its rows while it scrolls.

#include "engine/scene/Transform.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/Panel.h"
#include "foundation/SafeInvoke.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

void ScrollView::FillFromIndex(int index, float topOffset, ContainerPivot containerPivot) {
    ResetPullToRefresh();
    if (index < 0 || index >= adapter->GetCount()) return;
    ResetScroll();

    const bool isIncremental = boundsCalculationMode == BoundsCalculationMode::Incremental;
    if (!isIncremental) CalculateFullBounds(index);
    const auto edgeFor = [&](float length) {
        switch (containerPivot) {
            case ContainerPivot::Top: return 0.0f;
            case ContainerPivot::Center: return (viewLength() - length) / 2;
            case ContainerPivot::Bottom: return viewLength() - length;
            default: return topOffset;
        }
    };
    const float edge = EdgeOf(*LayOutAlone(index, edgeFor, spacing()));
    content = {content.start + edge, content.end + edge};
    FillView();
    if (isVertical() && !isEndless()) AnchorAtEnds();

    const Container& first = *GetFirstVisibleContainerOnScreen();
    const Container& last = *GetLastVisibleContainerOnScreen();
    currentMaxListCount = endDataIndexCursor;
    currentMinListCount = topDataIndexCursor;
    if (isIncremental) content = {EdgeOf(first), EdgeOf(last) + LengthOf(last) + spacing()};

    SafeInvoke(onPreLayout);
    for (const ContainerPtr& row : Containers(GetActiveContainers())) row->SetPosition();
}

void ScrollView::ResetScroll() {
    refreshingContainers = true;
    uiScrollView()->DisableSpring();
    animating = false;
    recycleBin.Clear();
    rootPanelTransform()->SetLocalPosition({});
    transform()->SetLocalPosition({});
    rootPanel()->SetClipOffset({});
    refreshingContainers = false;
}

void ScrollView::ClearList() {
    ResetPullToRefresh();
    ResetScroll();
    endDataIndexCursor = topDataIndexCursor = 0;
    content = {};
}

void ScrollView::CalculateFullBounds(int selection) {
    content = {-viewLength(), 2 * viewLength()};
    if (isEndless()) return;

    float total = 0;
    float before = 0;
    contentDepth = 0;
    for (int index = 0; index < adapter->GetCount(); ++index) {
        if (index == selection) before = total;
        total += MeasureItem(index);
    }
    content = {-before, total - spacing() - before};
    const Vector3 size = listViewBounds().size();
    scrollViewWidth = size.x;
    scrollViewHeight = size.y;
    // Made longer than the view, so that it can always be pulled.
    if (pullDownToRefreshList && isVertical() && size.y < viewLength())
        content.end = content.start + 2 * viewLength();
}

ContainerPtr ScrollView::LayOutAlone(int index, const std::function<float(float)>& edgeFor,
                                     float trailingSpace) {
    recycleBin.ScrapActiveContainers();
    ContainerPtr row = FetchRow(index, false, true);
    const float edge = edgeFor(LengthOf(*row));
    Place(*row, edge, {edge, edge + LengthOf(*row) + trailingSpace});
    recycleBin.AddToActiveContainers(row, true);
    endDataIndexCursor = index + 1;
    topDataIndexCursor = index - 1;
    WrapCursors();
    return row;
}

void ScrollView::FillView() {
    const Containers& rows = GetActiveContainers();
    while (endDataIndexCursor < adapter->GetCount() && ExtentOf(*rows.back()).end < viewLength())
        AppendContainer();
    while (topDataIndexCursor >= 0 && ExtentOf(*rows.front()).start > 0) PrependContainer();
}

void ScrollView::AnchorAtEnds() {
    const Containers& rows = GetActiveContainers();
    const auto anchor = [this](const Container& old, const std::function<float(float)>& edgeFor) {
        const float oldEdge = EdgeOf(old);
        const float shift = EdgeOf(*LayOutAlone(old.dataIndex, edgeFor, 0)) - oldEdge;
        content = {content.start + shift, content.end + shift};
        FillView();
    };
    if (endDataIndexCursor == adapter->GetCount() && rows.back()->bottom < viewLength()) {
        anchor(*rows.back(), [this](float length) { return viewLength() - length; });
    }
    // Second, so that a list shorter than the view ends up at its top.
    if (topDataIndexCursor < 0 && rows.front()->top > 0)
        anchor(*rows.front(), [](float) { return 0.0f; });
}

void ScrollView::OnClipMove() {
    if (refreshingContainers || !adapter || GetActiveContainers().empty()) return;
    HandleScrollUp();
    HandleScrollDown();
    AddRefreshRowWhenDue();
    UpdatePullToRefresh();
    if (isEndless())
        content = {scrollPosition() - viewLength(), scrollPosition() + 2 * viewLength()};
}

bool ScrollView::ShouldRecycleContainer(const Container& row) const {
    const float slack = isVertical() ? spacing() : 0;
    const float center = isVertical() ? row.bounds.center.y : row.bounds.center.x;
    const Span extent = ExtentOf(row);
    return extent.end < scrollPosition() + slack ||
           scrollPosition() + viewLength() - center + slack < extent.start;
}

void ScrollView::Recycle(int position) {
    const ContainerPtr row = recycleBin.GetActiveContainer(position);
    (position == 0 ? topDataIndexCursor : endDataIndexCursor) = row->dataIndex;
    SafeInvoke(row->onRecycleContainer);
    recycleBin.AddScrapContainer(row);
}

// Both recycle as they go, so that even a leap over many items needs no new rows.

void ScrollView::HandleScrollUp() {
    const Containers& rows = GetActiveContainers();
    const float viewEnd = scrollPosition() + viewLength() - (isVertical() ? spacing() : 0);
    for (;;) {
        while (rows.size() > 1 && ShouldRecycleContainer(*rows.front())) Recycle(0);
        if (ExtentOf(*rows.back()).end >= viewEnd || endDataIndexCursor >= adapter->GetCount())
            return;

        const ContainerPtr row = AppendContainer();
        row->SetPosition();
        if (endDataIndexCursor <= currentMaxListCount) continue;
        currentMaxListCount = endDataIndexCursor;
        if (boundsCalculationMode != BoundsCalculationMode::Incremental) continue;
        content.end += LengthOf(*row) + (endDataIndexCursor == adapter->GetCount() ? 0 : spacing());
    }
}

void ScrollView::HandleScrollDown() {
    const Containers& rows = GetActiveContainers();
    const float viewStart = scrollPosition() + (isVertical() ? spacing() : 0);
    for (;;) {
        while (rows.size() > 1 && ShouldRecycleContainer(*rows.back()))
            Recycle(static_cast<int>(rows.size()) - 1);
        if (ExtentOf(*rows.front()).start <= viewStart || topDataIndexCursor < 0) return;

        const ContainerPtr row = PrependContainer();
        row->SetPosition();
        if (topDataIndexCursor >= currentMinListCount) continue;
        currentMinListCount = topDataIndexCursor;
        if (boundsCalculationMode == BoundsCalculationMode::Incremental)
            content.start -= LengthOf(*row) + spacing();
    }
}

}  // namespace gorath
