/*
 * Keeps one pooled range box level with its unit in one lane. Init binds both and places the body,
 * ManualUpdate then follows the unit's laneT, and ResetPoolable switches the collider off and
 * drops both references.
 */
#include "battle/simulation/colliders/RangedColliderController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/colliders/DestructibleColliderController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/physics/Rigidbody.h"

namespace gorath {

GORATH_REGISTER(RangedColliderController);

void RangedColliderController::Awake() {
    colliderController = GetComponent<DestructibleColliderController>();
}

void RangedColliderController::Init(UnitController& unit, LaneController& lane) {
    colliderController->Init(unit);
    unitController = &unit;
    laneController = &lane;
    rigidbody->SetPosition(GetLevelPosition());
}

void RangedColliderController::ManualUpdate() {
    rigidbody->MovePosition(GetLevelPosition());
}

void RangedColliderController::ResetPoolable() {
    colliderController->ToggleCollider(false);
    laneController = nullptr;
    unitController = nullptr;
}

// Reads both references unchecked, so it may run only between Init and ResetPoolable, which leaves
// them null.
Vector3 RangedColliderController::GetLevelPosition() const {
    return laneController->GetLanePosition(unitController->laneT, unitController->isLocalPlayer());
}

}  // namespace gorath
