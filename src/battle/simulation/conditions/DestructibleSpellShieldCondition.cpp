/*
 * Decides whether a shield stops a given spell, looking first at the spell's own effects and then
 * at how its caster stands to the shield's owner.
 */
#include "battle/simulation/conditions/DestructibleSpellShieldCondition.h"

#include "battle/match/CoreGameTools.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/spells/effects/SpellEffectMove.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {

bool DestructibleSpellShieldCondition::CanBeActivated(const PlayerController& caster,
                                                      const SpellData& spell,
                                                      const PlayerController& shieldOwner) const {
    const auto* unitSpell = dynamic_cast<const UnitSpellData*>(&spell);
    // Tested before the target check, so a moving spell is blocked even when its caster falls
    // outside `immuneTarget`.
    if (unitSpell && unitSpell->HasEffect<SpellEffectMove>()) return true;
    return CoreGameTools::IsTargetPlayer(caster.playerID(), shieldOwner.playerID(), immuneTarget);
}

}  // namespace gorath
