/*
 * Freezes a unit by adding a timed condition to it, on every peer alike.
 */
#include "battle/match/spells/effects/SpellEffectFreeze.h"

#include <memory>

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {

GORATH_REGISTER(SpellEffectFreeze);

void SpellEffectFreeze::Describe(Fields<SpellEffectFreeze>& fields) {
    fields.Base<SpellEffect>();
    fields.Add("duration", &SpellEffectFreeze::duration);
}

void SpellEffectFreeze::AffectUnit(const SpellData& spellData, PlayerController& caster,
                                   UnitController& target) const {
    // An underground unit gets no condition at all, so it is not frozen on coming up later either.
    if (target.behaviourController->isUnderground) return;
    // The bonus belongs to the caster and to this spell's id, and is added, not multiplied: a
    // duration of 3 with a bonus of 0.5 freezes for 3.5.
    const float bonus = caster.skillPointManager->GetSpellStatChangeDuration(spellData.ID);
    target.conditions().AddCondition(
        std::make_shared<DestructibleFreezeCondition>(spellData, 0, duration + bonus));
}

}  // namespace gorath
