/*
 * Show and Activate both run Gleam, which hangs the effect on a node, turns it on, fires its
 * trigger and ends in Deactivate. Activate first stops a gleam that is still running, so two never
 * overlap on one copy.
 */
#include "battle/presentation/units/effects/FXDefenderFortifyAbilityController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXDefenderFortifyAbilityController);

void FXDefenderFortifyAbilityController::Describe(
    Fields<FXDefenderFortifyAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("_fxGameObject", &FXDefenderFortifyAbilityController::_fxGameObject);
}

Task FXDefenderFortifyAbilityController::Show(UnitList, const UnitAbility*) {
    return Gleam(ownerAnchor());
}

void FXDefenderFortifyAbilityController::Activate(Transform* target) {
    StopAllTasks();
    StartTask(Gleam(target ? Ref<Transform>(target) : transform()->parent()));
}

Task FXDefenderFortifyAbilityController::Gleam(Ref<Transform> target) {
    AttachTo(target);
    ToggleAnimator(true);
    _fxGameObject->SetActive(true);
    co_await Seconds(0.16f);
    // By the two waits the trigger comes at 0.16 seconds and Deactivate at about 2.16.
    anim->SetTrigger("ActivateImmediately");
    co_await Seconds(2);
    Deactivate();
}

void FXDefenderFortifyAbilityController::Deactivate() {
    // The stop must come first: in the other order it would end the return that has just been
    // started.
    StopAllTasks();
    StartTask(ReturnAfter(0));
}

void FXDefenderFortifyAbilityController::ResetPoolable() {
    AbilityVFXController::ResetPoolable();
    _fxGameObject->SetActive(false);
}

}  // namespace gorath
