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
#include "foundation/SafeInvoke.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {
namespace {

constexpr float scrollStrength = 8;

}  // namespace

void ScrollView::Start() {
    centerOnChild = GetComponent<CenterOnChild>();
    PointerRouter::current().pressChanged.Connect(
        this, [this](auto, bool isPressed) { press = isPressed; });
}

void ScrollView::Update() {
    using enum ScrollDirection;
    const float previousPos = std::exchange(currentPos, scrollPosition());
    if (currentPos < previousPos) direction = isVertical() ? Down : Right;
    if (currentPos > previousPos) direction = isVertical() ? Up : Left;
    if (currentPos == previousPos) direction = Stationary;
}

void ScrollView::SmoothScrollToOffset(Vector3 localOffset, Action<> onFinished, float strength) {
    const DragScroll& drag = *uiScrollView();
    const Vector3 offset{drag.canMoveHorizontally() ? localOffset.x : 0,
                         drag.canMoveVertically() ? localOffset.y : 0, 0};
    animating = true;
    PanelSpring::Begin(*gameObject(), transform()->localPosition() - offset, strength)->onFinished =
        [self = Ref(this), onFinished = std::move(onFinished)] {
            if (self) self->animating = false;
            SafeInvoke(onFinished);
        };
}

void ScrollView::SmoothScrollToItem(const Transform& target, ContainerPivot containerPivot,
                                    Action<> onFinished) {
    if (centerOnChild) return centerOnChild->CenterOn(target);

    const Widget* widget = target.GetComponent<Widget>();
    const float length =
        widget ? static_cast<float>(isVertical() ? widget->height() : widget->width()) : 0;
    float inView = viewLength() / 2;
    if (containerPivot == ContainerPivot::Top) inView = length / 2;
    if (containerPivot == ContainerPivot::Bottom) inView = viewLength() - length / 2;

    const float goal = ToPanel(scrollPosition() + inView);
    SmoothScrollToOffset(
        transform()->InverseTransformPoint(target.position()) - Vector3{goal, goal, 0},
        std::move(onFinished), scrollStrength);
}

void ScrollView::SmoothScrollToIndex(int dataIndex, ContainerPivot containerPivot,
                                     Action<> onFinished) {
    if (const ContainerPtr row = FindRow(dataIndex)) {
        return SmoothScrollToItem(*row->modelTransform(), containerPivot, std::move(onFinished));
    }
    float distance = 0;
    if (dataIndex > topDataIndexCursor) {
        const int last = std::min(dataIndex, adapter->GetCount() - 1);
        for (int index = endDataIndexCursor; index <= last; ++index) distance += MeasureItem(index);
    } else {
        for (int index = topDataIndexCursor; index >= std::max(dataIndex, 0); --index)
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
    for (ContainerPtr& row : recycleBin.activeContainers)
        row = row == first ? second : row == second ? first : row;
}

void ScrollView::Recenter() {
    if (centerOnChild) centerOnChild->Recenter();
}

void ScrollView::CancelLoading() {
    const Ref<PanelSpring> spring = GetComponent<PanelSpring>();
    if (!spring) return;
    spring->target = {};
    spring->SetEnabled(true);
}

void ScrollView::ResetPullToRefresh() {
    if (pullDownToRefreshContainer) Destroy(std::exchange(pullDownToRefreshContainer, {})->model);
    refreshContainerEncapsulated = false;
    pullDownToRefreshState = PullDownToRefreshState::None;
    direction = ScrollDirection::Stationary;
    currentPos = 0;
}

void ScrollView::AddRefreshRowWhenDue() {
    if (pullDownToRefreshState != PullDownToRefreshState::PullDown || topDataIndexCursor != -1)
        return;
    if (pullDownToRefreshContainer) return;

    const Container& first = *GetActiveContainers().front();
    Container& row =
        *(pullDownToRefreshContainer = std::make_shared<Container>(pullDownToRefreshPrefab));
    row.SetParent(rootPanelTransform());
    row.SetScale(Vector3::one);
    row.Measure(true);
    row.SetModelType(PULL_TO_REFRESH_CONTAINER);
    Place(row, EdgeOf(first) - row.height, {first.top - row.height, first.top});
    row.SetPosition();
}

void ScrollView::UpdatePullToRefresh() {
    using enum PullDownToRefreshState;
    if (!pullDownToRefreshList) return;
    PullDownToRefreshState& state = pullDownToRefreshState;
    const bool isAtTop = topDataIndexCursor == -1 && !refreshContainerEncapsulated;
    if (state == None && isAtTop && direction == ScrollDirection::Down && press) state = PullDown;
    if (state == PullDown) uiScrollView()->dragEffect = DragEffect::MomentumAndSpring;

    const ContainerPtr row = pullDownToRefreshContainer;
    if (!row) return;
    const int amount = Math::RoundToInt(scrollPosition() - row->top);
    if (state == PullDown) SafeInvoke(onPullDown, amount);
    if (state == PullDown && isAtTop && amount < 0 && !press) {
        content.start -= row->height;
        refreshContainerEncapsulated = true;
        state = Refreshing;
        uiScrollView()->RestrictWithinBounds(false);
        SafeInvoke(onPullDownRelease);
    }
    if (state == Refreshing && amount == 0 && onPullDownToTriggerRefresh) {
        state = None;
        onPullDownToTriggerRefresh();
    }
}

}  // namespace gorath
