#include "battle/presentation/units/effects/FXScoutAbilityController.h"

#include "base/reflect/Fields.h"
#include "battle/match/session/TimeManager.h"
#include "battle/presentation/scenery/conditions/UnitVFXController.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXScoutAbilityController);

void FXScoutAbilityController::Describe(Fields<FXScoutAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("_effectGO", &FXScoutAbilityController::_effectGO);
}

Task FXScoutAbilityController::Show(UnitList, const UnitAbility*) {
    AttachTo(owner->vfxController->transform());
    TurnForSide();
    const double blowTime = owner->attackStartTime + owner->GetImpactDelay();
    co_await Seconds(static_cast<float>(blowTime - TimeManager::networkTime()));
    if (_effectGO) _effectGO->SetActive(true);
    Play("Motion");
    co_await ReturnAfter(1);
}

void FXScoutAbilityController::ResetPoolable() {
    AbilityVFXController::ResetPoolable();
    if (_effectGO) _effectGO->SetActive(false);
}

}  // namespace gorath
