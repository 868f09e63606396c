/*
 * Hangs the flare on its owner's anchor, waits out the delay, plays and then goes back to the
 * pool.
 */
#include "battle/presentation/units/effects/FXNecromancerAbilityController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXNecromancerAbilityController);

void FXNecromancerAbilityController::Describe(Fields<FXNecromancerAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("delay", &FXNecromancerAbilityController::delay);
}

void FXNecromancerAbilityController::Awake() {
    anim = GetComponentInChildren<Animator>(true);
}

Task FXNecromancerAbilityController::Show(UnitList, const UnitAbility*) {
    AttachTo(ownerAnchor());
    // Attached before the wait, the flare moves with its anchor meanwhile. With the default of
    // 0.35 it returns after about 2.35 seconds.
    co_await Seconds(delay);
    Play();
    co_await ReturnAfter(2);
}

}  // namespace gorath
