#pragma once

#include "base/Event.h"
#include "base/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Axis.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

class Panel;
class ScrollBar;

GORATH_NAMED_ENUM(DragEffect, None,
                  /// Glides on after the release and stops dead at the ends.
                  Momentum,
                  /// Can also be pulled past the ends, and springs back.
                  MomentumAndSpring);

/// Lets the pointer and the wheel scroll the clipping panel on its object.
///
/// Drags reach it from everything inside by themselves; rows have nothing to forward.
class DragScroll : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Fields<DragScroll>& fields);

    Ref<Panel> panel() const;
    bool canMoveHorizontally() const { return axis == Axis::Horizontal; }
    bool canMoveVertically() const { return axis == Axis::Vertical; }
    bool isDragging() const { return isHeld; }

    /// What there is to scroll over, in the panel's space: by default, its widgets.
    virtual Bounds bounds() const;
    virtual bool shouldMove() const;
    /// Every move by the user, by momentum or by an instant restriction goes through here.
    virtual void MoveRelative(Vector3 distance);

    /// Brings the window back over the content; false when it is there already.
    bool RestrictWithinBounds(bool instant);
    /// Jumps to a share of the way from the top or left end to the other.
    void SetScrollFraction(float fraction);
    void ResetPosition() { SetScrollFraction(0); }
    void DisableSpring();
    void UpdateScrollBars();

    Axis axis = Axis::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool disableDragIfFits = false;
    /// Where content that is smaller than the window comes to rest.
    Alignment contentAlignment = Alignment::TopLeft;
    /// Units for a notch of the wheel.
    float wheelStep = 90;
    Ref<ScrollBar> horizontalScrollBar;
    Ref<ScrollBar> verticalScrollBar;

    /// Units a second.
    Vector2 currentMomentum;

    Event<> onDragStarted;
    /// After a release, and after a turn of the wheel.
    Event<> onDragFinished;

protected:
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnHold(const PointerEvent& event, bool held) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// The values of the clip offset, along the axis, at which the window lies over the content.
    struct Range {
        float least = 0;
        float greatest = 0;
    };

    Range OffsetRange() const;
    /// How far the content has to move to be back in range.
    float Overshoot() const;
    void Move(float distance);
    void SpringBy(float distance);
    void Glide(float seconds);
    ScrollBar* scrollBar() const;

    bool isHeld = false;
    float draggedThisFrame = 0;
};

}  // namespace gorath
