/*
 * Finds the owner's ability named by abilityReference and raises its maximum count by one step, as
 * long as the result stays within countLimit. The new count is kept in the owner's
 * UnitAbilityController, so repeated activations add up.
 */
#include "battle/simulation/abilities/effects/AbilityMaxCountModifier.h"

#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/units/UnitController.h"
#include "gamedata/units/UnitData.h"

namespace gorath {

GORATH_REGISTER(AbilityMaxCountModifier);

void AbilityMaxCountModifier::Describe(Fields<AbilityMaxCountModifier>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("abilityReference", &AbilityMaxCountModifier::abilityReference);
    fields.Add("increment", &AbilityMaxCountModifier::increment);
    fields.Add("countLimit", &AbilityMaxCountModifier::countLimit);
}

void AbilityMaxCountModifier::Activate(UnitController& owner,
                                       const UnitList& /*targetList*/) const {
    UnitAbilityController& abilities = *owner.abilityController;
    // Searches from the end, so of two abilities with the same name only the later one is raised.
    for (int i = abilities.abilityCount() - 1; i >= 0; --i) {
        if (abilities.GetAbility(i).referenceName != abilityReference) continue;
        const int step = owner.data().ancient
                             ? ScaleForAncient(owner, DestructibleStatType::HeadCount, 0)
                             : increment;
        const int newLimit = abilities.GetMaxCount(i) + step;
        // A step that would overshoot is dropped, not cut down: with a countLimit of 5, a count of
        // 4 stays at 4 for a step of 2 and becomes 5 for a step of 1.
        if (newLimit <= countLimit) abilities.SetMaxCount(i, newLimit);
        return;
    }
}

}  // namespace gorath
