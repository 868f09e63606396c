// Laying the list out round an item, its virtual bounds, and recycling its rows while it scrolls.

#include <stdexcept>

#include "engine/scene/Transform.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/Panel.h"
#include "foundation/SafeInvoke.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

// Item i is the anchor: its row is placed first and the others are added around it. topOffset is
// the distance from the view's start to the row's start and counts only without a pivot, for the
// three pivots overwrite it. An empty list or an index out of range leaves the rows as they are.
void ScrollView::FillFromIndex(int i, float topOffset, ContainerPivot containerPivot) {
    ResetPullToRefresh();
    if (!_adapter || _adapter->GetCount() == 0 || i < 0 || i >= _adapter->GetCount()) return;
    const int count = _adapter->GetCount();

    // OnClipMove returns at once while this is set, so resetting the clip offset and placing rows
    // cannot start recycling on a half-built list.
    _refreshingContainers = true;
    uiScrollView()->DisableSpring();
    // The spring stopped here would never tell a smooth scroll that it has ended.
    animating = false;
    _recycleBin->Clear();
    // The layout starts from an unscrolled panel, so a row's top or left of 0 below means the
    // start of the view.
    rootPanelTransform()->SetLocalPosition({});
    rootPanel()->SetClipOffset({});
    // Set before the bounds are computed, because the FullSize mode adds up the items before the
    // top cursor. With i = 3 these are items 0 to 2.
    _endDataIndexCursor = _topDataIndexCursor = i;
    CalculateVirtualRelativeWidgetBounds(boundsCalculationMode);

    const Panel& panel = *rootPanel();
    const float cx = panel.clipCenter.x, cy = panel.clipCenter.y;
    const float cw = panel.clipSize.x, ch = panel.clipSize.y;
    // Refers to the active list itself, so the loops below see each row as it is added.
    const Containers& rows = GetActiveContainers();

    if (const ContainerPtr selected = GetRow(i)) {
        Container& row = *selected;
        row.isMeasured = false;
        row.Measure(true);
        const float h = row.height, w = row.width, bx = row.bounds.center.x,
                    by = row.bounds.center.y;
        Vector2 at{cx, cy};
        // Sets the row's coordinates, with y growing upwards, and topOffset, which grows
        // downwards, to match. With a view of 600 centred on 0 and a row of 100 whose bounds are
        // centred, Top gives y = 300 - 50 = 250 and offset 0, Bottom gives -250 and 500, Center
        // gives 0 and 250. Without a pivot, an offset of 40 gives 250 - 40 = 210.
        switch (containerPivot) {
            case ContainerPivot::Top:
                topOffset = 0;
                if (isVertical())
                    at.y = cy + ch / 2 - h / 2 - by;
                else
                    at.x = cx - cw / 2 + w / 2 + bx;
                break;
            case ContainerPivot::Center:
                topOffset = isVertical() ? ch / 2 - h / 2 : cw / 2 - w / 2;
                (isVertical() ? at.y : at.x) = 0;
                break;
            case ContainerPivot::Bottom:
                topOffset = isVertical() ? ch - h : cw - w;
                if (isVertical())
                    at.y = cy - ch / 2 + h / 2 - by;
                else
                    at.x = cx + cw / 2 - w / 2 + bx;
                break;
            default:
                if (isVertical())
                    at.y = cy + ch / 2 - h / 2 - by - topOffset;
                else
                    at.x = cx - cw / 2 + w / 2 + bx + topOffset;
                break;
        }
        row.coordinates = at;
        if (isVertical()) {
            row.top = topOffset;
            // The end includes the spacing after the row, unlike height: offset 40, height 100 and
            // spacing 10 give 150.
            row.bottom = topOffset + h + cellSpaceY;
            row.left = 0;
            row.right = w;
        } else {
            row.left = topOffset;
            row.right = topOffset + w + cellSpaceX;
            row.top = 0;
            row.bottom = h;
        }

        row.SetModelType(_adapter->GetModelType(i));
        row.SetParent(transform());
        row.SetScale(Vector3::one);
        if (isVertical()) {
            // The bounds were computed as if item i started at the view's start, so they move
            // along with the row by its offset.
            _mListViewBounds.center.y -= topOffset;
        } else {
            _mListViewBounds.center.x += topOffset + bx;
        }
        // The cursors name the next item to append and the next to prepend, not the last ones
        // shown. In an endless list of 5, item 0 has item 4 before it, and item 4 is followed by
        // item 0.
        _endDataIndexCursor = i + 1;
        _topDataIndexCursor = i - 1;
        row.dataIndex = i;
        if (isEndless()) {
            if (_topDataIndexCursor < 0) _topDataIndexCursor = count - 1;
            if (_endDataIndexCursor == count) _endDataIndexCursor = 0;
        }
        row.rowId = _adapter->GetItemId(i);
        _recycleBin->AddToActiveContainers(selected, true);

        // Forward, then backward, until the view is full.
        while (_endDataIndexCursor < count &&
               (isVertical() ? rows.back()->bottom < ch : rows.back()->right < cw)) {
            const ContainerPtr next = GetRow(_endDataIndexCursor);
            if (!next) break;
            // AppendContainer has to advance the end cursor, as nothing else in this loop does;
            // PrependContainer does the same for the top cursor below.
            AppendContainer(_endDataIndexCursor, next, false);
            if (isEndless() && _endDataIndexCursor == count) _endDataIndexCursor = 0;
        }
        while (_topDataIndexCursor >= 0 &&
               (isVertical() ? rows.front()->top > 0 : rows.front()->left > 0)) {
            const ContainerPtr previous = GetRow(_topDataIndexCursor);
            if (!previous) break;
            PrependContainer(_topDataIndexCursor, previous, false);
            if (isEndless() && _topDataIndexCursor < 0) _topDataIndexCursor = count - 1;
        }

        // A list that ends inside the view shows its end at the bottom; then one shorter than the
        // view shows its start at the top.
        if (isVertical() && !isEndless()) {
            // The order matters, since the second test looks at the result of the first. Three
            // rows of 100 without spacing in a view of 600 are first put at 300 to 600; the front
            // row then starts at 300, so AnchorAtTop lays them out again from 0 to 300.
            if (_endDataIndexCursor == count && rows.back()->bottom < ch) AnchorAtBottom();
            if (_topDataIndexCursor < 0 && !rows.empty() && rows.front()->top > 0) AnchorAtTop();
        }

        GetFirstVisibleContainerOnScreen();
        GetLastVisibleContainerOnScreen();
        _refreshingContainers = false;
        // The furthest cursors so far. The scroll handlers lengthen the incremental bounds only
        // beyond these, so a row that leaves and comes back is not counted twice.
        _currentMaxListCount = _endDataIndexCursor;
        _currentMinListCount = _topDataIndexCursor;
        if (boundsCalculationMode == BoundsCalculationMode::Incremental && !rows.empty()) {
            // Computed again because the first call came before the rows were laid out. The result
            // replaces the earlier bounds and their shifts, and assumes a first row at the view's
            // start; a front row at -40 therefore moves the centre up by 40.
            CalculateVirtualRelativeWidgetBounds(BoundsCalculationMode::Incremental);
            if (isVertical()) {
                _mListViewBounds.center.y -= rows.front()->top;
            } else {
                _mListViewBounds.center.x += rows.front()->left;
            }
        }
    }

    // Raised before SetContainerPositions, while the rows have their new coordinates but have not
    // yet been put there.
    SafeInvoke(onPreLayout);
    SetContainerPositions();
}

// Rebuilds the rows from the last item backwards, with that item ending at the view's end. Needs
// at least one active row, and the last of them must show the last item, for its height is used
// again.
void ScrollView::AnchorAtBottom() {
    const int count = _adapter->GetCount();
    const Panel& panel = *rootPanel();
    const Container& old = *GetActiveContainers().back();
    // Copied before the rows are scrapped, since GetRow may hand the same container out again.
    const float oldY = old.coordinates.y, h = old.height, by = old.bounds.center.y;
    _recycleBin->ScrapActiveContainers();
    _endDataIndexCursor = _topDataIndexCursor = count - 1;

    const ContainerPtr last = GetRow(count - 1);
    if (!last) return;
    last->isMeasured = false;
    last->Measure(true);
    last->dataIndex = count - 1;
    last->coordinates = {panel.clipCenter.x,
                         panel.clipCenter.y - panel.clipSize.y / 2 + h / 2 - by};
    last->top = panel.clipSize.y - last->height;
    last->bottom = panel.clipSize.y;
    last->SetModelType(_adapter->GetModelType(count - 1));
    last->SetParent(transform());
    last->SetScale(Vector3::one);
    last->rowId = _adapter->GetItemId(count - 1);
    _recycleBin->AddToActiveContainers(last, true);
    _endDataIndexCursor = count;
    // One less than the last item; with a single item this is -1 and the loop below is skipped.
    _topDataIndexCursor = count - 2;

    const Containers& rows = GetActiveContainers();
    while (_topDataIndexCursor >= 0 && rows.front()->top > 0) {
        const ContainerPtr previous = GetRow(_topDataIndexCursor);
        if (!previous) break;
        PrependContainer(_topDataIndexCursor, previous, false);
    }
    // Moves the bounds as far as the last row has moved. From y = 50 to y = -250 the centre goes
    // down by 300.
    _mListViewBounds.center.y -= oldY - last->coordinates.y;
}

// The counterpart of AnchorAtBottom: rebuilds from item 0 forwards, with that item starting at the
// view's start. Needs an active row, the first of which shows item 0.
void ScrollView::AnchorAtTop() {
    const int count = _adapter->GetCount();
    const Panel& panel = *rootPanel();
    const Container& old = *GetActiveContainers().front();
    // Kept from the old row for the same reason as in AnchorAtBottom: scrapping may lead to its
    // reuse.
    const float oldY = old.coordinates.y, h = old.height, by = old.bounds.center.y;
    _recycleBin->ScrapActiveContainers();
    _endDataIndexCursor = _topDataIndexCursor = 0;

    const ContainerPtr first = GetRow(0);
    if (!first) return;
    first->isMeasured = false;
    first->Measure(true);
    first->dataIndex = 0;
    first->coordinates = {panel.clipCenter.x,
                          panel.clipCenter.y + panel.clipSize.y / 2 - h / 2 - by};
    first->top = 0;
    first->bottom = first->height;
    first->SetModelType(_adapter->GetModelType(0));
    first->SetParent(transform());
    first->SetScale(Vector3::one);
    first->rowId = _adapter->GetItemId(0);
    _recycleBin->AddToActiveContainers(first, true);
    _endDataIndexCursor = 1;
    // Nothing comes before item 0. Both anchor methods are called only for lists that are not
    // endless, so no wrapping is needed here.
    _topDataIndexCursor = -1;

    const Containers& rows = GetActiveContainers();
    while (_endDataIndexCursor < count && rows.back()->bottom < panel.clipSize.y) {
        const ContainerPtr next = GetRow(_endDataIndexCursor);
        if (!next) break;
        AppendContainer(_endDataIndexCursor, next, false);
    }
    // From y = -50 to y = 250 the subtraction is of -300, so the centre goes up by 300 with the
    // row.
    _mListViewBounds.center.y -= oldY - first->coordinates.y;
}

// Incremental adds up just the active rows, and the scroll handlers extend the result later.
// FullSize measures each item of the adapter, so its cost grows with the length of the list.
void ScrollView::CalculateVirtualRelativeWidgetBounds(BoundsCalculationMode mode) {
    const Panel& panel = *rootPanel();
    const float cx = panel.clipCenter.x, cy = panel.clipCenter.y;
    const float cw = panel.clipSize.x, ch = panel.clipSize.y;
    const auto set = [this](Vector3 center, Vector3 size) {
        // The bounds store half sizes, which is why the scroll handlers add half a row to the
        // extents.
        _mListViewBounds = {center, size / 2};
    };

    switch (mode) {
        case BoundsCalculationMode::Incremental: {
            float sum = 0;
            for (const ContainerPtr& row : GetActiveContainers())
                sum += isVertical() ? row->height + cellSpaceY : row->width + cellSpaceX;
            if (isVertical()) {
                set({0, ch / 2 - sum / 2 + cy, 0}, {cw, sum, 0});
            } else {
                set({sum / 2 - cw / 2 + cx, 0, 0}, {sum, ch, 0});
            }
            return;
        }
        case BoundsCalculationMode::FullSize: {
            if (!_recycleBin) {
                _mListViewBounds = {};
                return;
            }
            // Three views long, so that one view length is left on either side. OnClipMove keeps
            // the centre at the clip offset, and scrolling thus never comes nearer to an end.
            if (isEndless()) {
                set({}, isVertical() ? Vector3{cw, 3 * ch, 0} : Vector3{3 * cw, ch, 0});
                return;
            }
            float sum = 0, depth = 0, before = 0;
            for (int index = 0; index < _adapter->GetCount(); ++index) {
                const int modelType = _adapter->GetModelType(index);
                const ContainerPtr row =
                    _adapter->GetContainer(_recycleBin->GetScrapContainer(modelType), index, true);
                if (!row) continue;
                row->SetModelType(modelType);
                row->Measure(true);
                row->SetParent(transform());
                row->SetScale(Vector3::one);
                // Given back before the next item is fetched, so that one row can serve many items
                // of the same model type in this pass.
                _recycleBin->AddScrapContainer(row);
                const float length =
                    isVertical() ? row->height + cellSpaceY : row->width + cellSpaceX;
                sum += length;
                depth += row->bounds.size().z;
                // The length of the items before the top cursor, which lie ahead of the view's
                // start.
                if (index < _topDataIndexCursor) before += length;
            }
            Vector3 size;
            if (isVertical()) {
                // The spacing after the last item does not count. Three items of 100 with spacing
                // 10 sum to 330 and give size 320. With the top cursor at 1, a view of 600 and its
                // centre at 0, the centre is 5 + 110 + 300 - 165 = 250, so the bounds reach from
                // 410, which is 110 above the view's top at 300, down to 90.
                size = {cw, sum - cellSpaceY, depth};
                set({cx, cellSpaceY / 2.0f + before + ch / 2 - sum / 2 + cy, 0}, size);
            } else {
                size = {sum - cellSpaceX, ch, depth};
                set({sum / 2 - cw / 2 - before + cx - cellSpaceX / 2.0f, cy, 0}, size);
            }
            // These keep the size of the content itself, even where the bounds are lengthened
            // below.
            scrollViewHeight = size.y;
            scrollViewWidth = size.x;
            // Made longer than the view, so that it can always be pulled.
            if (pullDownToRefreshList && isVertical() && size.y < ch)
                set({cx, before - ch / 2, 0}, {cw, 2 * ch, depth});
            return;
        }
    }
    // Each case returns, so only a value outside the enumerators gets here.
    throw std::out_of_range("mode");
}

void ScrollView::SetContainerPositions() {
    // A copy, for a row's position hook may change the list.
    for (const ContainerPtr& row : Containers(GetActiveContainers())) row->SetPosition();
}

// Rows are recycled and added at both ends before the pull state is updated. The bounds of an
// endless list follow the view last.
void ScrollView::OnClipMove() {
    if (_refreshingContainers || !_adapter) return;
    HandleScrollUp();
    HandleScrollDown();
    UpdatePullToRefresh();
    if (isEndless()) {
        const Vector2 offset = rootPanel()->clipOffset();
        (isVertical() ? _mListViewBounds.center.y : _mListViewBounds.center.x) =
            isVertical() ? offset.y : offset.x;
    }
}

// True for a row wholly before or after the view. As bottom includes the spacing, it is compared
// with the scroll position plus spacing: at scroll 1000 and spacing 10, a row with bottom 1005
// ends visibly at 995 and can go.
bool ScrollView::ShouldRecycleContainer(const Container& row) const {
    const float s = scrollPosition();
    if (isVertical())
        return row.bottom < s + cellSpaceY ||
               s + viewLength() - row.bounds.center.y + cellSpaceY < row.top;
    return row.right < s || s + viewLength() - row.bounds.center.x < row.left;
}

// With scroll 1000, view 600 and spacing 10, a vertical list appends while its last row's bottom
// is below 1590.
bool ScrollView::ShouldAppendContainer(const Container& lastRow) const {
    const float s = scrollPosition();
    if (isVertical()) return lastRow.bottom < s + viewLength() - cellSpaceY;
    return lastRow.right < s + viewLength();
}

// Prepending asks for a first row that starts beyond 1010 at scroll 1000 and spacing 10, while
// recycling at the front asks for a bottom below 1010. A row prepended to end where the first one
// starts is thus not dropped again at once.
bool ScrollView::ShouldPrependContainer(const Container& firstRow) const {
    const float s = scrollPosition();
    if (isVertical()) return s + cellSpaceY < firstRow.top;
    return s < firstRow.left;
}

// Both recycle as they add, rather than first recycle and then add: a leap over many items, as a
// fast fling makes in one frame, then needs no new rows, and an endless list goes on round its
// items within the same move instead of leaving the view empty until the next.

void ScrollView::HandleScrollUp() {
    if (!_recycleBin || GetActiveContainers().empty()) return;
    const Containers& rows = GetActiveContainers();
    const int count = _adapter->GetCount();
    for (;;) {
        // One row is always kept, since the tests below and the placing of new rows need a
        // neighbour.
        while (rows.size() > 1 && ShouldRecycleContainer(*rows.front())) {
            // The dropped item becomes the next one to prepend when the list scrolls back.
            _topDataIndexCursor = rows.front()->dataIndex;
            const ContainerPtr gone = _recycleBin->GetActiveContainer(0);
            // Raised before the row goes to the scrap, while it still belongs to its item.
            SafeInvoke(gone->onRecycleContainer);
            _recycleBin->AddScrapContainer(gone);
            _topActiveContainer = rows.front();
            _nextPrependPosition = _topActiveContainer->coordinates;
        }
        if (!ShouldAppendContainer(*rows.back()) || _endDataIndexCursor >= count) return;

        // Kept because AppendContainer moves the cursor on, and the test for the last item needs
        // the index of this row.
        const int index = _endDataIndexCursor;
        const ContainerPtr row = GetRow(index);
        if (!row) return;
        AppendContainer(index, row, true);
        if (_endDataIndexCursor > _currentMaxListCount) {
            if (boundsCalculationMode == BoundsCalculationMode::Incremental) {
                const bool isLast = index == count - 1;
                if (isVertical()) {
                    const float space = isLast ? 0 : cellSpaceY;
                    // Extents and centre change by the same half, so the start stays fixed and
                    // only the end moves. A row of 100 with spacing 10 adds 55 to the extents and
                    // takes 55 from the centre, which puts the end 110 lower.
                    _mListViewBounds.extents.y += (row->height + space) / 2;
                    _mListViewBounds.center.y -= row->height / 2 + space / 2;
                } else {
                    const float space = isLast ? 0 : cellSpaceX;
                    _mListViewBounds.extents.x += (row->width + space) / 2;
                    _mListViewBounds.center.x += row->width / 2 + space / 2;
                }
            }
            _currentMaxListCount = _endDataIndexCursor;
        }
        // Wrapped only after the comparison above, so that with 5 items the furthest cursor is
        // recorded as 5 and not as 0.
        if (isEndless() && _endDataIndexCursor == count) _endDataIndexCursor = 0;
    }
}

// The mirror of HandleScrollUp: rows leave at the back and are added at the front. The loop is
// left by break rather than return, so that the pull row is still seen to at the end.
void ScrollView::HandleScrollDown() {
    if (!_recycleBin || GetActiveContainers().empty()) return;
    const Containers& rows = GetActiveContainers();
    const int count = _adapter->GetCount();
    for (;;) {
        while (rows.size() > 1 && ShouldRecycleContainer(*rows.back())) {
            // The dropped item becomes the next one to append.
            _endDataIndexCursor = rows.back()->dataIndex;
            const ContainerPtr gone =
                _recycleBin->GetActiveContainer(static_cast<int>(rows.size()) - 1);
            SafeInvoke(gone->onRecycleContainer);
            _recycleBin->AddScrapContainer(gone);
            _bottomActiveContainer = rows.back();
            _nextAppendPosition = _bottomActiveContainer->coordinates;
        }
        // Nothing is put before the pull row, which has to stay first.
        if (!ShouldPrependContainer(*rows.front()) || _topDataIndexCursor < 0 ||
            rows.front()->modelType == PULL_TO_REFRESH_CONTAINER)
            break;

        const ContainerPtr row = GetRow(_topDataIndexCursor);
        if (!row) break;
        PrependContainer(_topDataIndexCursor, row, true);
        if (_topDataIndexCursor < _currentMinListCount) {
            if (boundsCalculationMode == BoundsCalculationMode::Incremental) {
                if (isVertical()) {
                    // Here the end stays fixed and the start moves: a row of 100 with spacing 10
                    // adds 55 to both extents and centre, which puts the top 110 higher.
                    _mListViewBounds.extents.y += (row->height + cellSpaceY) / 2.0f;
                    _mListViewBounds.center.y += row->height / 2 + cellSpaceY / 2.0f;
                } else {
                    _mListViewBounds.extents.x += (row->width + cellSpaceX) / 2.0f;
                    _mListViewBounds.center.x -= row->width / 2 + cellSpaceX / 2.0f;
                }
            }
            _currentMinListCount = _topDataIndexCursor;
        }
        // From -1 on to the last item, which keeps an endless list going backwards within the same
        // loop.
        if (isEndless() && _topDataIndexCursor < 0) _topDataIndexCursor = count - 1;
    }
    AddPullToRefreshContainer();
}

}  // namespace gorath
