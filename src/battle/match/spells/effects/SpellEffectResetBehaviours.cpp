/*
 * Resets the behaviours of a unit hit by the spell, on every peer, through the unit's own
 * behaviour controller; no settings are involved.
 */
#include "battle/match/spells/effects/SpellEffectResetBehaviours.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(SpellEffectResetBehaviours);

void SpellEffectResetBehaviours::AffectUnit(const SpellData&, PlayerController&,
                                            UnitController& target) const {
    target.behaviourController->Reset();
}

}  // namespace gorath
