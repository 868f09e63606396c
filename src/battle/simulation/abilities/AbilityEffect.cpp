/*
 * Gives ability effects their shared helpers: finding units around the owner, scaling a value for
 * ancient units, and changing a unit's stat. The last hands a condition without a time limit to
 * CoreGameTools, with this effect as its source.
 */
#include "battle/simulation/abilities/AbilityEffect.h"

#include "base/math/Math.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "gamedata/units/UnitData.h"

namespace gorath {

// The search is made from the owner's side and lane, so the player and lane filters are relative
// to the owner.
UnitList AbilityEffect::GetActiveUnits(const UnitController& owner, PlayerTargetType players,
                                       LaneTargetType lanes) {
    return UnitManager::instance()->GetUnits(owner.playerID(), players, owner.laneID(), true, true,
                                             lanes);
}

int AbilityEffect::ScaleForAncient(const UnitController& owner, DestructibleStatType statType,
                                   int value) {
    // Units that are not ancient keep the value exactly, without the trip through float and back.
    if (!owner.data().ancient) return value;
    const int level = owner.player->settings.ancientUnitUpgrade;
    return Math::ToInt(
        owner.data().ModifyStatValueBasedOnLevel(level, statType, static_cast<float>(value)));
}

// The amount is passed apart from the modifier, so a caller can hand in a scaled value while the
// rest of the modifier is used as it stands.
void AbilityEffect::ChangeStat(UnitController& unit, const StatModifier& modifier, float amount,
                               const ConditionReach& reach) const {
    CoreGameTools::StatChange(*this, unit,
                              {.statType = modifier.statType,
                               .amount = amount,
                               .blendMode = modifier.blendMode,
                               .disable = modifier.disable,
                               .duration = DestructibleCondition::forever,
                               .aura = reach.aura,
                               .auraLane = reach.auraLane,
                               .ignoreSelf = reach.ignoreSelf,
                               .cacheCondition = modifier.cacheCondition,
                               .enableVisualEffect = modifier.enableVisualEffect});
}

}  // namespace gorath
