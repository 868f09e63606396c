#pragma once

#include <functional>

#include "base/Event.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

/// Turns the pointer's state into the events of `PointerHandler.h`, once a frame before all
/// updates.
class PointerRouter : public System {
public:
    static PointerRouter& current();

    bool isDragging() const { return dragHasBegun; }
    /// Whether the latest press was the interface's, and so not meant for the scene behind it.
    bool isPressTaken() const { return pressWasTaken; }

    /// Fires for every press (true) and release (false), with the element pressed, if any.
    Event<GameObject*, bool> pressChanged;
    /// Says whether the pointer is on something that lies over the whole interface.
    std::function<bool()> isCovered;

private:
    void OnPhase(FramePhase phase) override;
    void Update();
    void Aim();
    void Hover();
    void Press();
    void Move();
    void Release();

    PointerEvent event;
    Ref<GameObject> hovered;
    Ref<GameObject> pressedElement;
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    bool isDown = false;
    bool dragHasBegun = false;
    bool pressWasTaken = false;
};

}  // namespace gorath
