/*
 * Hangs the effect on its owner and plays "fortify" after a delay. Show sets no timed return: the
 * owner's OnRemove signal brings the effect back to the pool.
 */
#include "battle/presentation/units/effects/FXGargoyleFortifyController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXGargoyleFortifyController);

void FXGargoyleFortifyController::Describe(Fields<FXGargoyleFortifyController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("startDelay", &FXGargoyleFortifyController::startDelay);
}

void FXGargoyleFortifyController::Start() {
    AbilityVFXController::Start();
    // The member's initialiser has used the default of 0.15, so a delay set through the fields
    // needs a new wait.
    startWait = Seconds(startDelay);
}

Task FXGargoyleFortifyController::Show(UnitList, const UnitAbility*) {
    AttachTo(owner->transform());
    MirrorForSide();
    // Connected before the wait, so that an owner removed during the delay is noticed too.
    owner->OnRemove.Connect(this, &FXGargoyleFortifyController::OnOwnerRemove);
    co_await startWait;
    Play("fortify");
}

void FXGargoyleFortifyController::OnOwnerRemove() {
    if (anim) anim->Play("idle");
    ToggleAnimator(false);
    ReturnToPool();
}

void FXGargoyleFortifyController::ResetPoolable() {
    // Otherwise a reused copy would still answer to the removal of its former unit.
    if (owner) owner->OnRemove.DisconnectAll(this);
    AbilityVFXController::ResetPoolable();
}

}  // namespace gorath
