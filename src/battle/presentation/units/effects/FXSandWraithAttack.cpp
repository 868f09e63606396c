/*
 * Shows nothing of its own: it cross-fades the owner's clips to "attack", waits, fades them back
 * to "run" and returns to the pool.
 */
#include "battle/presentation/units/effects/FXSandWraithAttack.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/animation/UnitAnimationController.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/ClipPlayer.h"

namespace gorath {

GORATH_REGISTER(FXSandWraithAttack);

void FXSandWraithAttack::Describe(Fields<FXSandWraithAttack>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("duration", &FXSandWraithAttack::duration);
}

void FXSandWraithAttack::Awake() {
    // Replaces the wait made from the default of 0.2, so that a duration set through the fields
    // counts.
    waitTime = Seconds(duration);
}

Task FXSandWraithAttack::Show(UnitList, const UnitAbility*) {
    const Ref<ClipPlayer> clips = owner->animationController->GetAnimationComponent();
    clips->CrossFade("attack", 0.05f);
    co_await waitTime;
    clips->CrossFade("run", 0.4f);
    ReturnToPool();
}

}  // namespace gorath
