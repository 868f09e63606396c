/*
 * Stands the effect at its owner, gives the bones a random heading so that repeated falls differ,
 * plays it and returns it after four seconds.
 */
#include "battle/presentation/units/effects/FXSkeletonAbilityController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXSkeletonAbilityController);

void FXSkeletonAbilityController::Describe(Fields<FXSkeletonAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("boneGrp", &FXSkeletonAbilityController::boneGrp);
}

Task FXSkeletonAbilityController::Show(UnitList, const UnitAbility*) {
    PlaceAtOwner();
    // Sets all three angles, so any tilt that the bones had is lost.
    boneGrp->SetLocalEulerAngles({0, static_cast<float>(Random::Range(0, 360)), 0});
    Play();
    co_await ReturnAfter(4);
}

}  // namespace gorath
