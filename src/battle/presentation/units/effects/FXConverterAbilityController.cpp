/*
 * Puts a particle burst on the first target, sized for the owner's lane, and goes back to the pool
 * after four seconds. The reset empties the particles, so that a reused copy starts without
 * leftovers of its last burst.
 */
#include "battle/presentation/units/effects/FXConverterAbilityController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXConverterAbilityController);

void FXConverterAbilityController::Describe(Fields<FXConverterAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("particles", &FXConverterAbilityController::particles);
}

Task FXConverterAbilityController::Show(UnitList targetList, const UnitAbility*) {
    // Without a target the effect stays where it is; of several, only the first counts.
    if (!targetList.empty()) transform()->SetPosition(targetList.front()->transform()->position());
    ScaleToLane(*owner->lane());
    Play();
    particles->Emit(20);
    co_await ReturnAfter(4);
}

void FXConverterAbilityController::ResetPoolable() {
    particles->Stop();
    particles->Clear();
    AbilityVFXController::ResetPoolable();
}

}  // namespace gorath
