/*
 * Animates a panel inside a list row between height 0 and the height its widget had at Awake,
 * while sliding the neighbouring rows to match. A toggle enters at AnimateResize, which blocks the
 * screen and builds one finish action; opening tweens first and lays the list out afterwards,
 * whereas closing fades, lays out and then tweens. As a layout replaces the row, both paths look
 * the panel up again by item index, and closing hands the finish action to that new panel.
 * pendingFinish holds the action while the tweens run, so that OnDestroy can still end the
 * animation.
 */
#include "ui/framework/list/ScrollViewAnimateHeight.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/CoroutineUtil.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {
namespace {

void ShowChildren(const Widget& widget, bool show) {
    for (const Ref<Transform>& child : widget.transform()->children()) {
        child->gameObject()->SetActive(show);
        child->SetLocalScale(show ? Vector3::one : Vector3::zero);
    }
}

// After a layout the item has another row, so its panel is looked up by index. Null when no row is
// found for the item or its model holds no such panel.
Ref<ScrollViewAnimateHeight> PanelOfItem(const ScrollView& list, int index) {
    const ContainerPtr row = list.FindRow(index);
    return row ? row->model->GetComponentInChildren<ScrollViewAnimateHeight>() : nullptr;
}

}  // namespace

// maxHeight is not listed, for Awake reads it from the widget.
void ScrollViewAnimateHeight::Describe(Fields<ScrollViewAnimateHeight>& fields) {
    fields.Add("tweenDuration", &ScrollViewAnimateHeight::tweenDuration);
    fields.Add("tweenMethod", &ScrollViewAnimateHeight::tweenMethod);
    fields.Add("tweenFadeDuration", &ScrollViewAnimateHeight::tweenFadeDuration);
}
GORATH_REGISTER(ScrollViewAnimateHeight);

void ScrollViewAnimateHeight::Awake() {
    widget = GetComponent<Widget>();
    // Read before the height goes to 0, since this is the open height that the tweens and
    // ResizeInstantly use later.
    maxHeight = widget->height();
    widget->SetHeight(0);
    FadeContent(0, false);
}

void ScrollViewAnimateHeight::OnDestroy() {
    if (!pendingFinish || World::current().isQuitting()) return;
    // A layout has cut the animation short, and the screen must not stay blocked. Whether the list
    // is going as well is only known a moment later.
    ExtensionMethods::Delay(CoroutineUtil::runner(), tweenDuration,
                            [list = scrollView, finish = pendingFinish] {
                                // The list and the action are captured by value, for this
                                // component may no longer exist when the delay ends.
                                if (list) finish();
                            });
}

// Has to come before AnimateResize, since Open and Close use scrollView without a check.
void ScrollViewAnimateHeight::Initialize(ScrollView* list) {
    scrollView = list;
}

// The item's own row comes first, which is why the loops in Open and Close start at 1. An index
// that is not found gives an empty list, and those loops then do nothing.
Containers ScrollViewAnimateHeight::getSubsequentItems(const Containers& containers, int index) {
    return {std::ranges::find(containers, index, &Container::dataIndex), containers.end()};
}

bool ScrollViewAnimateHeight::ResizeInstantly(const IScrollAnimateable& stateObject) {
    animating = false;
    // Compares with the state shown last. A new component starts closed, so a closed item leaves
    // it untouched and an open one takes it to full height.
    if (std::exchange(expanded, stateObject.Expanded) != stateObject.Expanded) {
        widget->SetHeight(expanded ? maxHeight : 0);
        FadeContent(0, expanded);
    }
    return false;
}

// Showing activates the children at alpha 0 before the fade; hiding deactivates them only once the
// fade is over, so they stay visible while they fade.
void ScrollViewAnimateHeight::FadeContent(float duration, bool show, Action<> callback) {
    if (show) {
        ShowChildren(*widget, true);
        widget->SetAlpha(0);
    }
    // On the shared runner, so that the callback comes even when this row has gone.
    ExtensionMethods::Delay(
        CoroutineUtil::runner(), duration,
        [widget = widget, show, callback = std::move(callback)] {
            if (widget && !show) ShowChildren(*widget, false);
            SafeInvoke(callback);
            if (widget && show) widget->SetAlpha(1);
        },
        [widget = widget, show](float progress) {
            if (widget) widget->SetAlpha(show ? progress : 1 - progress);
        });
}

void ScrollViewAnimateHeight::AnimateResize(State stateObject, Action<> callback) {
    // A second call during an animation leaves here, before the screen is blocked, so that
    // blocking and unblocking stay paired.
    if (std::exchange(animating, true)) return;
    SafeInvoke(stateObject->blockScreenAction, true);
    // Holds the state by shared pointer, so the screen can be released even after this row has
    // gone.
    const Action<> finish = [stateObject, callback = std::move(callback)] {
        SafeInvoke(callback);
        SafeInvoke(stateObject->blockScreenAction, false);
    };
    if (!stateObject->Expanded) return Open(stateObject, finish);

    expanded = stateObject->Expanded = false;
    FadeContent(tweenFadeDuration, false, [self = Ref(this), stateObject, finish] {
        // If this panel has gone during the fade, there is nothing left to fold and only the
        // finish action runs.
        self ? self->Close(stateObject, finish) : finish();
    });
}

void ScrollViewAnimateHeight::Open(const State& state, const Action<>& finish) {
    const ContainerPtr row = scrollView->FindRow(state->Index);
    tempContainers = getSubsequentItems(scrollView->GetActiveContainers(), state->Index);
    const auto growth = static_cast<float>(maxHeight);
    // Where the row starts, measured from the start of the view, and how far the opened row would
    // pass the view's end. With scroll 1000, view 600, growth 200 and a row from 1500 to 1560, top
    // is 500 and over is 160.
    const float top = row ? row->top - scrollView->scrollPosition() : 0;
    const float over =
        row ? row->bottom + growth - scrollView->scrollPosition() - scrollView->viewLength() : 0;

    // The row comes down into the view, or goes up as far as it would stick out below. Coming
    // down, only the row and those after it move; going up, the rows before it go too. The
    // animation ends with the last position tween started, or with the height tween when only the
    // rows below move.
    Ref<WidgetTween> last;
    ContainerPivot pivot = ContainerPivot::None;
    float offset = top;
    if (row && top < 0) {
        pivot = ContainerPivot::Top;
        offset = 0;
        // With top = -30 and growth 200, the row goes down by 30 and the rows after it by 230.
        last = SlideDown(*row, -top);
        TweenHeight(maxHeight);
        for (std::size_t i = 1; i < tempContainers.size(); ++i)
            last = SlideDown(*tempContainers[i], -top + growth);
    } else if (row && over > 0) {
        // With top 500, over 160 and no spacing, a row 60 high is to start at 600 - 260 = 340,
        // which is 500 - 160. The rows up to it rise by 160 and those after it go down by 200 -
        // 160 = 40.
        offset = scrollView->viewLength() - (row->height + growth);
        TweenHeight(maxHeight);
        for (std::size_t i = 1; i < tempContainers.size(); ++i)
            SlideDown(*tempContainers[i], growth - over);
        for (const ContainerPtr& other : scrollView->GetActiveContainers()) {
            last = SlideDown(*other, -over);
            if (other == row) break;
        }
    } else {
        last = TweenHeight(maxHeight);
        for (std::size_t i = 1; i < tempContainers.size(); ++i)
            SlideDown(*tempContainers[i], growth);
    }

    pendingFinish = finish;
    last->onFinished.Connect(this, [this, state, pivot, offset, last] {
        last->onFinished.DisconnectAll(this);
        animating = false;
        tempContainers.clear();
        // Set before SetSelection, so that the row which the layout builds for this item finds it
        // open.
        expanded = state->Expanded = true;
        scrollView->SetSelection(state->Index, pivot, offset);
        if (const auto successor = PanelOfItem(*scrollView, state->Index))
            successor->FadeContent(tweenFadeDuration, true);
        // Taken out as it is run, so that OnDestroy finds nothing left to finish.
        SafeInvoke(std::exchange(pendingFinish, nullptr));
    });
}

void ScrollViewAnimateHeight::Close(const State& state, const Action<>& finish) {
    animating = false;
    widget->SetHeight(0);
    if (const ContainerPtr row = scrollView->FindRow(state->Index)) {
        // The row's present distance from the view's start is passed on, so that the new layout
        // puts it in the same place.
        scrollView->SetSelection(state->Index, ContainerPivot::None,
                                 row->top - scrollView->scrollPosition());
    }
    const Ref<ScrollViewAnimateHeight> successor = PanelOfItem(*scrollView, state->Index);
    if (!successor) return finish();

    // The list is laid out as closed by now; it is made to look open and then let go.
    const auto growth = static_cast<float>(maxHeight);
    // Makes AnimateResize on the new panel ignore calls until the fold has ended.
    successor->animating = true;
    successor->tempContainers = getSubsequentItems(scrollView->GetActiveContainers(), state->Index);
    successor->widget->SetHeight(maxHeight);
    successor->pendingFinish = finish;
    const Ref<WidgetTween> shrink = successor->TweenHeight(0);
    shrink->onFinished.Connect(successor, [successor, shrink] {
        shrink->onFinished.DisconnectAll(successor.get());
        successor->animating = false;
        successor->tempContainers.clear();
        SafeInvoke(std::exchange(successor->pendingFinish, nullptr));
    });
    const Containers& rows = successor->tempContainers;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        Transform& moved = *rows[i]->modelTransform();
        // Must come before SlideDown, which takes its target from the current position. With
        // growth 200, a row laid out at -360 is put at -560 and slides back up to -360.
        moved.SetLocalPosition(moved.localPosition() - Vector3::up * growth);
        SlideDown(*rows[i], -growth);
    }
}

Ref<WidgetTween> ScrollViewAnimateHeight::TweenHeight(int height) {
    return HeightTween::Begin(*gameObject(), tweenDuration, static_cast<float>(height),
                              tweenMethod);
}

// A positive distance moves the row down, a negative one up. The target is fixed from the position
// at the time of the call.
Ref<WidgetTween> ScrollViewAnimateHeight::SlideDown(const Container& row, float distance) const {
    const Vector3 target = row.modelTransform()->localPosition() - Vector3::up * distance;
    return PositionTween::Begin(*row.model, tweenDuration, target, tweenMethod);
}

}  // namespace gorath
