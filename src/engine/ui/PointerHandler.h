#pragma once

#include "base/Ref.h"
#include "base/math/Vector2.h"

namespace gorath {

class Camera;
class GameObject;

/// What the pointer is doing. Positions are in screen pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    Vector2 pressPosition;
    Ref<Camera> pressCamera;  ///< Shows the element that was pressed.
    Ref<GameObject> target;   ///< The frontmost element under the pointer, if any.
    float wheel = 0;          ///< Notches turned away from the user.
};

// A component hears the pointer by deriving from these, on the canvas and among the widgets alike.
// Each kind of event goes to the nearest object, from the element that was hit upwards, that has an
// enabled handler of that kind, and there to all of them.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every `OnPointerDown`, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the object that was pressed, with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// False leaves drags to the handlers further up.
    virtual bool takesDrags() const { return true; }
    /// The pointer has gone down or up, whether or not that made a drag.
    virtual void OnHold(const PointerEvent&, bool /*isHeld*/) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace gorath
