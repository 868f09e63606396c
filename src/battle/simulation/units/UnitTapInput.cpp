/*
 * Turns a pointer press into a tap on one unit by casting a ray from the main camera through the
 * pointer.
 */
#include "battle/simulation/units/UnitTapInput.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/colliders/DestructibleColliderController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"

namespace gorath {

GORATH_REGISTER(UnitTapInput);

void UnitTapInput::Update() {
    // A press already taken by the interface must not reach the units behind it.
    if (!Input::pointerDown() || PointerRouter::current().isPressTaken() || !Camera::main()) return;
    const Ray ray = Camera::main()->ScreenPointToRay(Input::pointerPosition());
    for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
        // Other players' units and colliders without an owner are looked through.
        if (UnitController* unit = FindBodyOwner(*hit.collider); unit && unit->isLocalPlayer()) {
            unit->OnTap();
            return;
        }
    }
}

}  // namespace gorath
