/*
 * Places the blast at its owner, starts its animation and holds the effect for 3.5 seconds before
 * it goes back to the pool.
 */
#include "battle/presentation/units/effects/FXBomberAbilityController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(FXBomberAbilityController);

void FXBomberAbilityController::Awake() {
    anim = GetComponentInChildren<Animator>(true);
}

Task FXBomberAbilityController::Show(UnitList, const UnitAbility*) {
    PlaceAtOwner();
    Play();
    // The shake is not awaited, so it begins together with the animation.
    InGameCameraController::instance()->Shake(0.2f, 0.5f, 0);
    co_await ReturnAfter(3.5f);
}

}  // namespace gorath
