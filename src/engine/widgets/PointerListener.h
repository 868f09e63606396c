#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

/// Lets code hear the pointer on any object among the widgets, whether or not it is a button:
///
///     PointerListener::Of(*closeButton)->SetClick([this] { Close(); });
class PointerListener : public Component, public PressHandler, public DragHandler {
public:
    /// The object's listener, added if need be along with a touch area.
    static Ref<PointerListener> Of(GameObject& object);

    /// Replaces every click handler with this one, or with none.
    void SetClick(Action<> handler);

    /// With the object that was clicked.
    Event<GameObject*> onClick;
    Event<bool> onPress;
    /// With the movement in screen pixels. While no drag event has a handler, drags pass upwards.
    Event<Vector2> onDrag;
    Event<> onDragEnd;

private:
    void Awake() override;

    void OnPointerDown(const PointerEvent&) override { onPress(true); }
    void OnPointerUp(const PointerEvent&) override { onPress(false); }
    void OnPointerClick(const PointerEvent&) override { onClick(gameObject()); }

    bool takesDrags() const override { return !onDrag.empty() || !onDragEnd.empty(); }
    void OnDrag(const PointerEvent& event) override { onDrag(event.delta); }
    void OnEndDrag(const PointerEvent&) override { onDragEnd(); }
};

}  // namespace gorath
