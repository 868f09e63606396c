/*
 * Moves a card with the pointer and keeps track of the lane zone beneath it. A drag that begins
 * while CanDragOrb holds sets _isDragStarted; later moves and the release act only while that flag
 * is set, so a refused start silences the rest of the gesture. The card handles its position and
 * lane itself, then raises its events for listeners to judge. A listener may call ResetPosition in
 * the middle of this, since SetDragging ignores a value that is already set.
 */
#include "battle/hud/drag/UIOrbDragController.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/drag/UILaneHotSpotController.h"
#include "battle/hud/drag/UILaneHotSpotManager.h"
#include "battle/match/session/GameSceneController.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenPlane.h"
#include "engine/ui/UiStage.h"
#include "foundation/sound/CoreGameAudio.h"
#include "tutorial/CoreGameTutorialController.h"

namespace gorath {
namespace {

/// Keeps the card clear of the finger. In world units.
constexpr Vector3 abovePointer{0, 3, 0};

void UnlightLanes() {
    UILaneHotSpotManager::instance()->ToggleAll(false, PlayerTargetType::All);
}

}  // namespace

GORATH_REGISTER(UIOrbDragController);

void UIOrbDragController::Awake() {
    rectTransform = transform();
    gsc = GetComponentInParent<GameSceneController>();
}

bool UIOrbDragController::CanDragOrb() const {
    return isDraggable && gsc->isInSession && !gsc->isPaused &&
           CoreGameTutorialController::instance()->isInteractable();
}

void UIOrbDragController::OnPointerDown(const PointerEvent&) {
    // Stops tweens that still move the card, so that they don't pull against the finger.
    if (CanDragOrb()) Tween::KillAll(transform());
}

void UIOrbDragController::OnPointerClick(const PointerEvent& event) {
    if (CanDragOrb() && !_isDragStarted) Click(event);
}

void UIOrbDragController::OnBeginDrag(const PointerEvent& event) {
    if (!CanDragOrb()) return;
    SetDragging(true);
    dragStartPosition = event.position;
    maxDraggedDistance = 0;
    BattleSounds().pickupOrb.Play();
    BeginDrag(event);
}

void UIOrbDragController::OnDrag(const PointerEvent& event) {
    if (!_isDragStarted) return;
    if (const auto point =
            ScreenPointToWorldOnPlane(*rectTransform, event.position, event.pressCamera)) {
        transform()->SetPosition(*point + abovePointer);
        FindLaneUnder(event.position);
    }
    // Updated before Drag is raised, so listeners see this move counted. It never falls within a
    // drag: going from (100, 100) to (130, 140) gives 50, and coming back leaves 50.
    maxDraggedDistance =
        std::max(maxDraggedDistance, Vector2::Distance(event.position, dragStartPosition));
    Drag(event);
}

void UIOrbDragController::OnEndDrag(const PointerEvent& event) {
    if (!_isDragStarted) return;
    // Looks once more at the release point, so that EndDrag's listeners find the zone the pointer
    // was let go over, not that of the last move.
    FindLaneUnder(event.position);
    EndDrag(event);
    SetDragging(false);
    // Cleared only after EndDrag, whose listeners may still read the start and the distance.
    dragStartPosition = {};
    maxDraggedDistance = 0;
    StartTask(UnlightLanesNextFrame());
}

void UIOrbDragController::SetDragging(bool value) {
    if (value == _isDragStarted) return;
    _isDragStarted = value;
    // A card in the air passes over its neighbours.
    if (const Ref<Canvas> layer = GetComponent<Canvas>()) layer->overrideSorting = value;
}

Task UIOrbDragController::UnlightLanesNextFrame() {
    co_await NextFrame();
    UnlightLanes();
}

// The last hit that has a zone wins, and no hit gives null. Lanes are unlit only when the zone
// changes, so lights set by a listener last while the pointer stays in one zone.
void UIOrbDragController::FindLaneUnder(Vector2 screenPoint) {
    Ref<UILaneHotSpotController> found;
    for (const auto& hit : UiStage::current().Raycast(screenPoint)) {
        if (const auto zone = hit.object->GetComponent<UILaneHotSpotController>()) found = zone;
    }
    if (found != currentLaneHotSpot) UnlightLanes();
    currentLaneHotSpot = found;
}

void UIOrbDragController::SetActivateLaneEffect(bool activateLaneEffect, bool allLanes,
                                                PlayerTargetType playerTargetType,
                                                bool isCannonSpell) {
    if (!currentLaneHotSpot) return;
    if (allLanes) {
        UILaneHotSpotManager::instance()->ToggleAll(activateLaneEffect, playerTargetType);
    } else {
        currentLaneHotSpot->Toggle(activateLaneEffect, playerTargetType, isCannonSpell);
    }
}

void UIOrbDragController::ResetPosition() {
    transform()->SetLocalPosition({});
    currentLaneHotSpot = nullptr;
    SetDragging(false);
}

}  // namespace gorath
