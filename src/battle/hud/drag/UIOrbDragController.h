#pragma once

#include "base/Event.h"
#include "base/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

class GameSceneController;
class UILaneHotSpotController;

/// A card that follows the pointer and knows which lane it is over. What a tap or a drop means is
/// for its owner to decide, which then plays the orb or calls `ResetPosition`.
class UIOrbDragController : public Component, public PressHandler, public DragHandler {
public:
    /// What each of the card's events passes to those that listen.
    using EventHandler = Action<const PointerEvent&>;

    bool CanDragOrb() const;
    void SetIsDraggable(bool value) { isDraggable = value; }
    bool isDragStarted() const { return _isDragStarted; }
    /// Lights or unlights the lane under the card, or all lanes. Does nothing off the lanes.
    void SetActivateLaneEffect(bool activateLaneEffect, bool allLanes,
                               PlayerTargetType playerTargetType, bool isCannonSpell);
    /// Snaps the card back and ends the drag.
    void ResetPosition();

    Event<const PointerEvent&> Click;
    Event<const PointerEvent&> BeginDrag;
    Event<const PointerEvent&> Drag;
    Event<const PointerEvent&> EndDrag;

    /// The card's own plane, on which the pointer is followed. The card is given no rectangle of
    /// its own, so its transform stands for it.
    Ref<Transform> rectTransform;
    bool isDraggable = true;
    Vector2 dragStartPosition;
    /// The farthest that the pointer has been from `dragStartPosition`, in pixels.
    float maxDraggedDistance = 0;
    Ref<UILaneHotSpotController> currentLaneHotSpot;

private:
    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void SetDragging(bool value);
    void FindLaneUnder(Vector2 screenPoint);
    Task UnlightLanesNextFrame();

    bool _isDragStarted = false;
    Ref<GameSceneController> gsc;
};

}  // namespace gorath
