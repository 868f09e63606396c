#include "battle/presentation/units/effects/FXVampireAbilityController.h"

#include <algorithm>
#include <cstddef>

#include "base/reflect/Fields.h"
#include "battle/presentation/units/beams/SkinnedTrailController.h"
#include "battle/presentation/units/effects/AbilityEffects.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/abilities/effects/AbilityStatChange.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXVampireAbilityController);

// As it is made rather than on its first frame: a pool that has run dry lends a copy before that
// copy's first frame, and it would show no beam.
void FXVampireAbilityController::Awake() {
    trails = GetComponentsInChildren<SkinnedTrailController>(true);
}

void FXVampireAbilityController::ToggleTrails(bool on) {
    for (const Ref<SkinnedTrailController>& trail : trails) trail->Toggle(on);
}

Task FXVampireAbilityController::Show(UnitList, const UnitAbility* unitAbility) {
    AttachTo(owner->transform());
    ToggleAnimator(true);
    UnitList drained;
    // Each entry plays the burst anew, and the beams go to the units of the last.
    for (const AbilityStatChange* entry : FindEffects<AbilityStatChange>(unitAbility)) {
        drained = UnitsReachedBy(*entry, *owner, true);
        Play();
    }
    ToggleTrails(false);
    for (std::size_t i = 0; i < std::min(trails.size(), drained.size()); ++i) {
        trails[i]->Toggle(true);
        trails[i]->AlignWithTarget(*drained[i]->transform());
    }
    co_await ReturnAfter(4);
}

}  // namespace gorath
