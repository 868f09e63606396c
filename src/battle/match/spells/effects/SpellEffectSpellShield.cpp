/*
 * Gives a unit a lasting spell shield, then clears the freeze and root conditions already on it.
 */
#include "battle/match/spells/effects/SpellEffectSpellShield.h"

#include <memory>

#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/abilities/effects/AbilitySpellShield.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/conditions/DestructibleSpellShieldCondition.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(SpellEffectSpellShield);

void SpellEffectSpellShield::Describe(Fields<SpellEffectSpellShield>& fields) {
    fields.Base<SpellEffect>();
    fields.Add("immuneTo", &SpellEffectSpellShield::immuneTo);
}

void SpellEffectSpellShield::AffectUnit(const SpellData& spellData, PlayerController&,
                                        UnitController& target) const {
    // The new shield replaces any older one, so it has to keep up what the unit's own did.
    const auto* own = target.abilityController->GetAbilityEffect<AbilitySpellShield>();
    // A unit with a shield ability keeps that ability's reach, so an aura over others goes on; the
    // rest get the default reach.
    const ConditionReach reach = own ? ConditionReach{own->aura, own->auraLane} : ConditionReach{};

    DestructibleConditionController& conditions = target.conditions();
    // The ability's immuneTo also wins over the one set on this effect, which counts only for
    // units without such an ability.
    conditions.AddCondition(std::make_shared<DestructibleSpellShieldCondition>(
        spellData, 1, DestructibleCondition::forever, own ? own->immuneTo : immuneTo, reach));
    // The shield test in ApplyToUnit stops only effects still to come, so conditions already in
    // place have to be removed here.
    conditions.RemoveConditions<DestructibleFreezeCondition>();
    conditions.RemoveConditions<DestructibleRootCondition>();
}

}  // namespace gorath
