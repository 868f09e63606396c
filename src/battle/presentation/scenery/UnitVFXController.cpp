/*
 * Starts ability effects for a unit and keeps them in activeAbilityEffects until they are
 * unregistered or the unit is removed. An ability without an effect to take leaves the list
 * untouched.
 */
#include "battle/presentation/scenery/UnitVFXController.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "battle/presentation/units/effects/AbilityEffects.h"
#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

GORATH_REGISTER(UnitVFXController);

void UnitVFXController::TriggerAbilityVFX(const UnitAbility& unitAbility, UnitController& owner,
                                          const UnitList& targets) {
    const Ref<AbilityVFXController> effect = TakeAbilityEffect(unitAbility.visualEffect);
    if (!effect) return;
    effect->Init(owner, targets, &unitAbility);
    activeAbilityEffects.push_back(effect);
}

void UnitVFXController::UnregisterAbilityEffect(AbilityVFXController* vfx) {
    std::erase(activeAbilityEffects, Ref<AbilityVFXController>(vfx));
}

void UnitVFXController::OnUnitRemove() {
    // The list is emptied before the loop, so an effect that unregisters itself during Remove()
    // cannot disturb the iteration.
    for (const auto& effect : std::exchange(activeAbilityEffects, {})) effect->Remove();
}

}  // namespace gorath
