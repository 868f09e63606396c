/*
 * Adds a root condition for the duration inherited from the freeze effect. Unlike its base, it
 * neither spares underground units nor asks the caster's skills for a bonus.
 */
#include "battle/match/spells/effects/SpellEffectRoots.h"

#include <memory>

#include "base/reflect/Fields.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(SpellEffectRoots);

void SpellEffectRoots::AffectUnit(const SpellData& spellData, PlayerController&,
                                  UnitController& target) const {
    target.conditions().AddCondition(
        std::make_shared<DestructibleRootCondition>(spellData, 0, duration));
}

}  // namespace gorath
