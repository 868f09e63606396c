/*
 * Gives the owner a lasting shield condition that carries its own reach, then clears freezes and
 * roots from the units that the aura finds at that moment. The two halves differ in time: the
 * condition stays on the owner, while the clearing happens once per activation.
 */
#include "battle/simulation/abilities/effects/AbilitySpellShield.h"

#include <memory>

#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/conditions/DestructibleSpellShieldCondition.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilitySpellShield);

void AbilitySpellShield::Describe(Fields<AbilitySpellShield>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("immuneTo", &AbilitySpellShield::immuneTo);
    fields.Add("aura", &AbilitySpellShield::aura);
    fields.Add("auraLane", &AbilitySpellShield::auraLane);
    fields.Add("ignoreSelf", &AbilitySpellShield::ignoreSelf);
}

void AbilitySpellShield::Activate(UnitController& owner, const UnitList& /*targetList*/) const {
    const ConditionReach reach{aura, auraLane, ignoreSelf};
    // Only the owner holds the condition; other units are covered through `reach`, not through
    // copies of their own.
    owner.conditions().AddCondition(std::make_shared<DestructibleSpellShieldCondition>(
        *this, 1, DestructibleCondition::forever, immuneTo, reach, &owner));
    for (const UnitController* unit : GetActiveUnits(owner, aura, auraLane)) {
        unit->conditions().RemoveConditions<DestructibleFreezeCondition>();
        unit->conditions().RemoveConditions<DestructibleRootCondition>();
    }
}

}  // namespace gorath
