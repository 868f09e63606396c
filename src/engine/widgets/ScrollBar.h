#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Axis.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

class Widget;

/// Shows which part of a scrolling panel is in view. With a touch area on its object it can be
/// dragged too; disabled, it still shows the part but no longer takes the pointer.
class ScrollBar : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollBar>& fields);

    /// `value` runs from 0 at the top or left to 1; `share` is how much of the content is in view.
    void Show(Axis axis, float value, float share);

    /// As large as the whole track; only the part in view is drawn, and nothing when that is all.
    Ref<Widget> thumb;
    /// With the value that the user asks for.
    Event<float> onDragged;

private:
    void OnHold(const PointerEvent& event, bool isHeld) override;
    void OnDrag(const PointerEvent& event) override;

    Axis shownAxis = Axis::Vertical;
    float thumbShare = 1;
};

}  // namespace gorath
