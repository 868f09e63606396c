#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "ui/framework/list/RecycleBin.h"

namespace gorath {

class ScrollView;
class Widget;
class WidgetTween;

/// Unfolds and folds the widget on its object, inside a row of a vertical list, and moves the other
/// rows to make room. Each change lays the list out again, which replaces this row by a new one.
class ScrollViewAnimateHeight : public Component {
public:
    /// What a row's item keeps, so that it survives recycling.
    struct IScrollAnimateable {
        bool Expanded = false;
        /// Raised with true while the screen is to take no input.
        Action<bool> blockScreenAction;
        int Index = 0;
    };
    using State = std::shared_ptr<IScrollAnimateable>;

    static void Describe(Fields<ScrollViewAnimateHeight>& fields);

    /// The rows from the one that shows that item on.
    static Containers getSubsequentItems(const Containers& containers, int index);

    void Initialize(ScrollView* list);
    /// Shows the item's state at once. Returns the row's new measured flag, which is always false.
    bool ResizeInstantly(const IScrollAnimateable& stateObject);
    /// Opens a closed item or closes an open one. Ignored, with its callback, during another.
    void AnimateResize(State stateObject, Action<> callback);
    void FadeContent(float duration, bool show, Action<> callback = {});

private:
    void Awake() override;
    void OnDestroy() override;

    void Open(const State& state, const Action<>& finish);
    void Close(const State& state, const Action<>& finish);
    Ref<WidgetTween> TweenHeight(int height);
    Ref<WidgetTween> SlideDown(const Container& row, float distance) const;

    float tweenDuration = 0.25f;
    Ease tweenMethod = Ease::Linear;
    float tweenFadeDuration = 0.1f;

    Ref<Widget> widget;
    /// As its template has it.
    int maxHeight = 0;
    bool expanded = false;
    Ref<ScrollView> scrollView;
    /// The rows that the running animation moves: its row and those after it.
    Containers tempContainers;
    bool animating = false;
    /// Ends the animation whose height tween is running on this row.
    Action<> pendingFinish;
};

}  // namespace gorath
