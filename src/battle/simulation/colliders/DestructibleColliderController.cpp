/*
 * Turns the physics engine's trigger callbacks into unit events. Enter and exit both go through
 * FindBodyOwner, which drops everything but bodies, and then either raise OnEvent at once or,
 * during a suspension, edit a queue that is reported when the suspension ends. Init must name the
 * owner first, as other colliders find the unit through it.
 */
#include "battle/simulation/colliders/DestructibleColliderController.h"

#include <algorithm>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/physics/BoxCollider.h"

namespace gorath {

GORATH_REGISTER(DestructibleColliderController);

UnitController* FindBodyOwner(const BoxCollider& collider) {
    const auto controller = collider.GetComponent<DestructibleColliderController>();
    if (!controller || controller->colliderType != DestructibleColliderType::Body) return nullptr;
    return controller->owner;
}

void DestructibleColliderController::Describe(Fields<DestructibleColliderController>& fields) {
    fields.Base<Component>();
    fields.Add("colliderType", &DestructibleColliderController::colliderType);
}

// Found on first use, since a pool switches colliders off on copies that have not woken yet.
BoxCollider& DestructibleColliderController::GetBox() {
    if (!box) box = GetComponent<BoxCollider>();
    return *box;
}

void DestructibleColliderController::Init(UnitController& unit) {
    owner = &unit;
    // Entries left from an earlier use must not be reported for the new unit.
    colliderQueue.clear();
}

void DestructibleColliderController::ToggleCollider(bool on) {
    GetBox().SetEnabled(on);
}

void DestructibleColliderController::SetSize(Vector3 size) {
    GetBox().size = size;
    // Any nonzero size switches the box on, which also undoes an earlier ToggleCollider(false).
    ToggleCollider(size.sqrMagnitude() > 0);
}

void DestructibleColliderController::ToggleSuspension(bool suspend) {
    // Cleared before the queue is worked off, so that units entering in the meantime are reported
    // directly.
    isSuspended = suspend;
    if (!suspend) ProcessQueue();
}

void DestructibleColliderController::ProcessQueue() {
    // The queue is emptied before the first event, so a handler that leads to new entries fills a
    // fresh queue and not the one being walked. Units no longer in play are skipped.
    for (const UnitLife& entered : std::exchange(colliderQueue, {})) {
        if (UnitController* unit = entered.IfInPlay()) {
            OnEvent(*unit, colliderType, DestructibleColliderEventType::Enter);
        }
    }
}

void DestructibleColliderController::OnTriggerEnter(BoxCollider& other) {
    UnitController* unit = FindBodyOwner(other);
    if (!unit) return;
    if (!isSuspended) {
        OnEvent(*unit, colliderType, DestructibleColliderEventType::Enter);
    } else if (std::ranges::find(colliderQueue, unit, &UnitLife::IfInPlay) == colliderQueue.end()) {
        colliderQueue.emplace_back(*unit);
    }
}

void DestructibleColliderController::OnTriggerExit(BoxCollider& other) {
    UnitController* unit = FindBodyOwner(other);
    if (!unit) return;
    if (!isSuspended) {
        OnEvent(*unit, colliderType, DestructibleColliderEventType::Exit);
    } else {
        // A unit that enters and leaves within one suspension is never reported.
        std::erase_if(colliderQueue,
                      [&](const UnitLife& entered) { return entered.IfInPlay() == unit; });
    }
}

}  // namespace gorath
