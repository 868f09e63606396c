/*
 * Times a swoosh to the owner's blow. Show attaches the effect and waits for the moment of impact,
 * Activate turns it on and plays it, and a named call a second later has Deactivate put it away
 * and return it to the pool.
 */
#include "battle/presentation/units/effects/FXScoutAbilityController.h"

#include "base/reflect/Fields.h"
#include "battle/match/session/TimeManager.h"
#include "battle/presentation/scenery/conditions/UnitVFXController.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXScoutAbilityController);

void FXScoutAbilityController::Describe(Fields<FXScoutAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("_effectGO", &FXScoutAbilityController::_effectGO);
}

void FXScoutAbilityController::Awake() {
    if (!anim) anim = GetComponent<Animator>();
}

void FXScoutAbilityController::Start() {
    AbilityVFXController::Start();
    // Only a copy that still lies in the pool is put away here; for one already lent out this
    // would end its showing.
    if (isInPool) Deactivate();
}

Task FXScoutAbilityController::Show(UnitList, const UnitAbility*) {
    AttachTo(owner->vfxController->transform());
    // Turned against the node it hangs under, so that it keeps to its unit's facing.
    if (!owner->isLocalPlayer()) transform()->SetLocalEulerAngles({0, 180, 0});
    // An attack begun at 100 with an impact delay of 0.4 lands at 100.4; at network time 100.1 the
    // wait is 0.3 seconds. Only the small difference is narrowed to float, which keeps it exact on
    // a large clock value.
    const double blowTime = owner->attackStartTime + owner->GetImpactDelay();
    co_await Seconds(static_cast<float>(blowTime - TimeManager::networkTime()));
    Activate();
}

void FXScoutAbilityController::Activate() {
    if (_effectGO) _effectGO->SetActive(true);
    Play("Motion");
    CallLater("Deactivate", 1, [this] { Deactivate(); });
}

void FXScoutAbilityController::Deactivate() {
    if (anim) anim->SetEnabled(false);
    if (_effectGO) _effectGO->SetActive(false);
    ToggleAnimator(false);
    ReturnToPool();
}

void FXScoutAbilityController::ResetPoolable() {
    AbilityVFXController::ResetPoolable();
    // Also covers a return that did not come through Deactivate.
    if (_effectGO) _effectGO->SetActive(false);
}

}  // namespace gorath
