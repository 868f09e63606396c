/*
 * Sprays particles on the owner, sized by its lane, and goes back to the pool after `duration`
 * seconds. Show starts the particle system directly and does not call Play for an animation.
 */
#include "battle/presentation/units/effects/FXHydraAbilityController.h"

#include <cstddef>

#include "base/math/Vector3.h"
#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXHydraAbilityController);

void FXHydraAbilityController::Describe(Fields<FXHydraAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("duration", &FXHydraAbilityController::duration);
    fields.Add("particles", &FXHydraAbilityController::particles);
    fields.Add("laneScales", &FXHydraAbilityController::laneScales);
}

Task FXHydraAbilityController::Show(UnitList, const UnitAbility*) {
    AttachTo(owner->transform());
    // With the default table, lane 0 gives 1.75 and lane 2 gives 1. The table needs an entry for
    // each lane id in use, since `at` throws beyond its end.
    const float scale = laneScales.at(static_cast<std::size_t>(owner->laneID()));
    particles->transform()->SetLocalScale(Vector3::one * scale);
    particles->Play();
    co_await ReturnAfter(duration);
}

}  // namespace gorath
