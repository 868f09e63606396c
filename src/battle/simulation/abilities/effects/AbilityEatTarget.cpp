#include "battle/simulation/abilities/effects/AbilityEatTarget.h"

#include "battle/simulation/abilities/Digestion.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitLooks.h"

#include <algorithm>

namespace gorath {
namespace {

bool IsEdible(const UnitController& eater, const UnitController& unit) {
    // One that is out of the battle is already being eaten, and would be released twice.
    const UnitBehaviourController& behaviour = *unit.behaviourController;
    return !unit.isInPool && unit.playerID() != eater.playerID() && !behaviour.isUnderground &&
           !behaviour.battleDisabled &&
           !unit.abilityController->HasAbilityEffect<AbilityEatTarget::converterAbilityType>();
}

}  // namespace

GORATH_REGISTER(AbilityEatTarget);

void AbilityEatTarget::Describe(Fields<AbilityEatTarget>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("tickRate", &AbilityEatTarget::tickRate);
    fields.Add("amount", &AbilityEatTarget::amount);
}

void AbilityEatTarget::ActivateServer(UnitController& owner, const UnitList& targetList) const {
    // An eater has no attack for as long as a meal lasts.
    if (owner.isInPool || owner.behaviourController->attackType == UnitAttackType::None) return;
    // One victim at a time: the seizure takes the eater's attack away at once, and a second meal
    // begun in the same breath would remember that empty attack as the one to give back.
    const auto victim = std::ranges::find_if(
        targetList, [&](const UnitController* unit) { return IsEdible(owner, *unit); });
    if (victim != targetList.end()) {
        UnitLooks::current().TriggerSpecificAnimation(owner, "");
        Digestion::Begin(*this, owner, **victim);
    }
}

}  // namespace gorath
