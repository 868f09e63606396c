/*
 * Shows a burst on the healer for three seconds and takes a separate pooled glow for each friend
 * that her ability reaches. Show ignores the target list it is given: DispatchTargetEffects asks
 * the unit manager for the friends itself, by the lane target of each stat change.
 */
#include "battle/presentation/units/effects/FXHealerAbilityController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/effects/AbilityEffects.h"
#include "battle/presentation/units/effects/FXHealerTarget.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/abilities/effects/AbilityStatChange.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

GORATH_REGISTER(FXHealerAbilityController);

void FXHealerAbilityController::Describe(Fields<FXHealerAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("anims", &FXHealerAbilityController::anims);
}

// The pool resets each copy as it makes it, before its first frame, and again at every return:
// the further animators are off from the start and stay off.
void FXHealerAbilityController::ResetPoolable() {
    AbilityVFXController::ResetPoolable();
    for (const Ref<Animator>& each : anims) {
        // Object and component are both switched off, so turning on the object alone would not set
        // the animator going.
        each->gameObject()->SetActive(false);
        each->SetEnabled(false);
    }
}

Task FXHealerAbilityController::Show(UnitList, const UnitAbility* unitAbility) {
    AttachTo(owner->transform());
    // The glows are effects of their own, so they do not depend on this one's three seconds.
    DispatchTargetEffects(unitAbility);
    Play();
    co_await ReturnAfter(3);
}

void FXHealerAbilityController::DispatchTargetEffects(const UnitAbility* unitAbility) {
    // Entries are handled one by one and not merged: a friend reached by two stat changes gets two
    // glows.
    for (const AbilityStatChange* entry : FindEffects<AbilityStatChange>(unitAbility)) {
        const UnitList friends =
            UnitManager::instance()->GetUnits(owner->playerID(), PlayerTargetType::Friendly,
                                              owner->laneID(), true, true, entry->auraLaneTarget);
        for (const Ref<UnitController>& unit : friends) {
            // The healer can be among the units found, and she has the burst already.
            if (unit == owner) continue;
            // If the pool yields nothing, this friend goes without a glow and the rest still get
            // theirs.
            if (const auto glow = PoolManager::GetPoolable<FXHealerTarget>())
                glow->Init(*unit, {}, unitAbility);
        }
    }
}

}  // namespace gorath
