/*
 * Lays the crater at its owner's position, unturned and at the owner's scale, and keeps it for the
 * set duration. The animator is off except during a showing: Awake and the end of Show both switch
 * it off.
 */
#include "battle/presentation/units/effects/SandwormCraterFXController.h"

#include "base/math/Quaternion.h"
#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(SandwormCraterFXController);

void SandwormCraterFXController::Describe(Fields<SandwormCraterFXController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("duration", &SandwormCraterFXController::duration);
}

void SandwormCraterFXController::Awake() {
    anim = GetComponentInChildren<Animator>(true);
    ToggleAnimator(false);
    // The member's initialiser used the default of 7, so the wait is made again from the value
    // that the field holds now.
    durationWait = Seconds(duration);
}

Task SandwormCraterFXController::Show(UnitList, const UnitAbility*) {
    transform()->SetPosition(owner->transform()->position());
    transform()->SetRotation(Quaternion::identity);
    transform()->SetLocalScale(owner->transform()->localScale());
    Play("all");
    co_await durationWait;
    ToggleAnimator(false);
    ReturnToPool();
}

}  // namespace gorath
