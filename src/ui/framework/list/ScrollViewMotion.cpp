// What moves the list besides the user's drag, and pulling it down to refresh.

#include <cmath>
#include <numbers>

#include "base/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerRouter.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/SafeInvoke.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {
namespace {

// Eases the list to an offset, item or index, swaps two rows with an animation, and runs the
// pull-to-refresh row. The item and index calls end in SmoothScrollToOffset, which hands the
// motion to a PanelSpring, unless a CenterOnChild takes over. Update works out the scroll
// direction, which UpdatePullToRefresh reads together with press to go from None to PullDown, then
// Refreshing and back to None. AddPullToRefreshContainer does its work only in PullDown, and
// ResetPullToRefresh makes the list ready for another pull.
constexpr float scrollStrength = 8;

}  // namespace

void ScrollView::Start() {
    _centerOnChild = GetComponent<CenterOnChild>();
    PointerRouter::current().pressChanged.Connect(
        this, [this](auto, bool isPressed) { press = isPressed; });
}

void ScrollView::Update() {
    CheckScrollState();
}

void ScrollView::CheckScrollState() {
    using enum ScrollDirection;
    if (!rootPanel() && !rootPanelTransform()) return;
    _previousPos = _currentPos;
    _currentPos =
        isVertical() ? rootPanelTransform()->localPosition().y : rootPanel()->clipOffset().x;
    const float d = _currentPos - _previousPos;
    // NaN compares false with everything, so the last known direction stands.
    if (std::isnan(d)) return;
    if (d < 0) _scrollDirection = isVertical() ? Down : Right;
    if (d > 0) _scrollDirection = isVertical() ? Up : Left;
    if (d == 0) _scrollDirection = Stationary;
}

void ScrollView::SmoothScrollToOffset(Vector3 localOffset, Action<> onFinished, float strength) {
    const DragScroll& drag = *uiScrollView();
    const Vector3 offset{drag.canMoveHorizontally() ? localOffset.x : 0,
                         drag.canMoveVertically() ? localOffset.y : 0, 0};
    // The panel moves against the offset: at y 100, an offset of -300 gives a target of 400, which
    // brings lower content up. The list may be gone when the spring ends, so self is checked;
    // onFinished runs either way.
    animating = true;
    PanelSpring::Begin(*gameObject(), transform()->localPosition() - offset, strength)->onFinished =
        [self = Ref(this), onFinished = std::move(onFinished)] {
            if (self) self->animating = false;
            SafeInvoke(onFinished);
        };
}

void ScrollView::SmoothScrollToItem(const Transform& target, ContainerPivot containerPivot,
                                    Action<> onFinished) {
    if (_centerOnChild) return _centerOnChild->CenterOn(target);

    // The point of the window that the target is brought to, in the panel's space.
    const Panel& panel = *rootPanel();
    const Vector2 middle = panel.clipCenter + panel.clipOffset();
    const Vector2 half = panel.clipSize / 2;
    Vector2 pivot = middle;
    if (containerPivot == ContainerPivot::Top)
        pivot = isVertical() ? middle + Vector2{0, half.y} : middle - Vector2{half.x, 0};
    if (containerPivot == ContainerPivot::Bottom)
        pivot = isVertical() ? middle - Vector2{0, half.y} : middle + Vector2{half.x, 0};

    // Vertical list, Top: with the window's middle at y 0 and a height of 600, the pivot is 300. A
    // row 100 high centred at -500 gives -800, and adding half its height makes -750, exactly from
    // its top edge at -450 to the pivot.
    Vector3 offset = transform()->InverseTransformPoint(target.position()) - InPlane(pivot);
    if (const Widget* widget = target.GetComponent<Widget>()) {
        // The row's edge onto the window's edge. Along x the row's leading edge is its left, so
        // the half width goes the other way.
        const float halfHeight = static_cast<float>(widget->height()) / 2;
        const float halfWidth = static_cast<float>(widget->width()) / 2;
        if (containerPivot == ContainerPivot::Top) {
            if (isVertical())
                offset.y += halfHeight;
            else
                offset.x -= halfWidth;
        }
        if (containerPivot == ContainerPivot::Bottom) {
            if (isVertical())
                offset.y -= halfHeight;
            else
                offset.x += halfWidth;
        }
    }
    SmoothScrollToOffset(offset, std::move(onFinished), scrollStrength);
}

void ScrollView::SmoothScrollToIndex(int dataIndex, ContainerPivot containerPivot,
                                     Action<> onFinished) {
    if (const ContainerPtr row = FindRow(dataIndex)) {
        return SmoothScrollToItem(*row->modelTransform(), containerPivot, std::move(onFinished));
    }
    // Only items that exist are measured: the adapter need give no row for any other index.
    float distance = 0;
    // With no row to aim at, the sizes between are summed, so containerPivot has no effect. With
    // an end cursor of 12 and rows of 100, index 14 adds 12, 13 and 14 for 300. Both axes are
    // filled in because SmoothScrollToOffset drops the one that cannot move.
    if (dataIndex > _topDataIndexCursor) {
        const int last = std::min(dataIndex, _adapter->GetCount() - 1);
        for (int index = _endDataIndexCursor; index <= last; ++index)
            distance += MeasureItem(index);
    } else {
        for (int index = _topDataIndexCursor; index >= std::max(dataIndex, 0); --index)
            distance -= MeasureItem(index);
    }
    SmoothScrollToOffset({distance, -distance, 0}, std::move(onFinished), scrollStrength);
}

Task ScrollView::AnimateSwapPositions(int dataPosition1, int dataPosition2, float time,
                                      Action<> onComplete) {
    // The task may run on another host, and the rows may go in a layout meanwhile.
    const Ref<ScrollView> self = this;
    const ContainerPtr first = FindRow(dataPosition1);
    const ContainerPtr second = FindRow(dataPosition2);
    const auto areThere = [&] { return self && first && second && first->model && second->model; };
    if (areThere()) {
        animating = true;
        const Vector3 a = first->modelTransform()->localPosition();
        const Vector3 b = second->modelTransform()->localPosition();
        const auto show = [&](float ratio) {
            first->modelTransform()->SetLocalPosition(Vector3::Lerp(a, b, ratio));
            second->modelTransform()->SetLocalPosition(Vector3::Lerp(b, a, ratio));
        };
        // The sine starts fast and ends gently: halfway through, the ratio is about 0.71. Rows are
        // checked again after every wait, before they are touched. A time of 0 skips the loop, and
        // so the division. The last frame may overshoot time, so show(1) sets the exact end.
        for (float elapsed = 0; elapsed < time && areThere(); co_await EndOfFrame()) {
            elapsed += Time::deltaTime();
            show(std::sin(std::numbers::pi_v<float> / 2 * elapsed / time));
        }
        if (areThere()) {
            show(1);
            TradePlaces(first, second);
        }
    }
    if (self) animating = false;
    SafeInvoke(onComplete);
}

void ScrollView::TradePlaces(const ContainerPtr& first, const ContainerPtr& second) {
    // All of their place, or recycling would take each for the row that it was.
    for (const auto member :
         {&Container::top, &Container::bottom, &Container::left, &Container::right}) {
        std::swap((*first).*member, (*second).*member);
    }
    std::swap(first->coordinates, second->coordinates);
    std::swap(first->dataIndex, second->dataIndex);
    // Keeps the active rows in data order, since the front one is taken as the first row. The
    // arguments must be separate pointers, not references into this list, or the first assignment
    // would change what later comparisons see.
    for (ContainerPtr& row : _recycleBin->activeContainers)
        row = row == first ? second : row == second ? first : row;
}

void ScrollView::Recenter() {
    if (_centerOnChild) _centerOnChild->Recenter();
}

void ScrollView::CancelLoading() {
    const Ref<PanelSpring> spring = GetComponent<PanelSpring>();
    if (!spring) return;
    // Does not stop the motion but turns it towards the origin; a list that has no spring yet
    // stays where it is.
    spring->target = {};
    spring->SetEnabled(true);
}

void ScrollView::ResetPullToRefresh() {
    if (pullDownToRefreshContainer) Destroy(std::exchange(pullDownToRefreshContainer, {})->model);
    _refreshingContainerAdded = false;
    _refreshContainerEncapsulated = false;
    _pullDownToRefreshState = PullDownToRefreshState::None;
    _scrollDirection = ScrollDirection::Stationary;
    // The next CheckScrollState measures its movement from 0.
    _currentPos = _previousPos = 0;
}

void ScrollView::AddPullToRefreshContainer() {
    if (_pullDownToRefreshState != PullDownToRefreshState::PullDown || _topDataIndexCursor != -1 ||
        _refreshingContainerAdded || GetActiveContainers().empty())
        return;

    const Container& first = *GetActiveContainers().front();
    Container& row =
        *(pullDownToRefreshContainer = std::make_shared<Container>(pullDownToRefreshPrefab));
    row.Measure(true);
    row.SetParent(rootPanelTransform());
    row.SetScale(Vector3::one);
    row.SetModelType(PULL_TO_REFRESH_CONTAINER);
    const float h = row.height;
    // The y coordinate grows upwards. With both bounds centred on 0, a row 60 high above a first
    // row 100 high at y 0 lands at 30 + 50 = 80, so their edges meet at 50.
    row.coordinates = {first.coordinates.x,
                       first.coordinates.y + (h / 2 + first.height / 2 - row.bounds.center.y +
                                              first.bounds.center.y)};
    // These edges grow downwards instead: a first row with top 0 puts this one between -60 and 0.
    row.bottom = first.top;
    row.top = first.top - h;
    row.SetPosition();
    _refreshingContainerAdded = true;
}

void ScrollView::UpdatePullToRefresh() {
    using enum PullDownToRefreshState;
    if (!pullDownToRefreshList || _refreshingContainers) return;
    PullDownToRefreshState& state = _pullDownToRefreshState;
    if (state == None && _topDataIndexCursor == -1 && !_refreshContainerEncapsulated &&
        _scrollDirection == ScrollDirection::Down && press)
        state = PullDown;
    if (state == PullDown) uiScrollView()->dragEffect = DragEffect::MomentumAndSpring;

    // A copy, so the row outlives a callback that resets the list. The state is a reference, so
    // each check below sees what a callback changed.
    const ContainerPtr row = pullDownToRefreshContainer;
    if (!row) return;
    // What is left to pull: with the row's top at -60, position -20 gives 40 and -75 gives -15.
    // Only a release below 0 starts the refresh. Rounding lets the springing list meet the test
    // for 0 later.
    const int amount = Math::RoundToInt(scrollPosition() - row->top);
    if (state == PullDown) SafeInvoke(onPullDown, amount);
    if (state == PullDown && _topDataIndexCursor == -1 && amount < 0 &&
        !_refreshContainerEncapsulated && !press) {
        // The refresh row joins the content above the first row.
        _mListViewBounds.extents =
            Vector3{rootPanel()->clipSize.x, _mListViewBounds.size().y + row->height,
                    _mListViewBounds.size().z} /
            2;
        _mListViewBounds.center.x = 0;
        // Half the added height keeps the lower edge still: content from -300 to 0 plus a row of
        // 60 spans -300 to 60, centred on -120.
        _mListViewBounds.center.y += row->height / 2;
        _refreshContainerEncapsulated = true;
        // The engine's drag restricts along its axis, so the axis is set first.
        DragScroll& drag = *uiScrollView();
        drag.axis = Axis::Vertical;
        drag.RestrictWithinBounds(false);
        state = Refreshing;
        SafeInvoke(onPullDownRelease);
    }
    if (state == Refreshing && amount == 0 && onPullDownToTriggerRefresh) {
        // Before the call, which may lay the list out again at once.
        state = None;
        onPullDownToTriggerRefresh();
    }
}

}  // namespace gorath
