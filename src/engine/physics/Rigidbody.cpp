/*
 * Moves a body at once, or notes a destination for the trigger system's queue to apply; the latest
 * destination wins.
 */
#include "engine/physics/Rigidbody.h"

#include "base/reflect/Fields.h"
#include "engine/physics/TriggerSystem.h"

namespace gorath {

GORATH_REGISTER(Rigidbody);

void Rigidbody::SetPosition(Vector3 position) {
    destination.reset();
    transform()->SetPosition(position);
}

void Rigidbody::MovePosition(Vector3 position) {
    // A body with a move pending is already queued.
    if (!destination) World::Get<TriggerSystem>().QueueMove(*this);
    destination = position;
}

void Rigidbody::ApplyMove() {
    if (destination) SetPosition(*destination);
}

}  // namespace gorath
