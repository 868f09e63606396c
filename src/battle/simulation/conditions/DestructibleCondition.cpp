/*
 * Fixes a condition's end time and its owner's activation at construction, and later compares them
 * with the clock and the owner. The reach tests look at players from the carrier or the caster, so
 * the order of their arguments matters.
 */
#include "battle/simulation/conditions/DestructibleCondition.h"

#include "battle/match/CoreGameTools.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/units/UnitController.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {

// Permanence is an exact comparison: forever is a float that converts to double without loss, so
// only that very value makes the condition permanent.
DestructibleCondition::DestructibleCondition(ConditionKind kind, ConditionSource source,
                                             float amount, double duration, ConditionReach reach,
                                             UnitController* owner)
    : ConditionSource(source),
      ConditionReach(reach),
      kind(kind),
      amount(amount),
      endTime(TimeManager::networkTime() + duration),
      permanent(duration == forever),
      owner(owner),
      ownerActivationCount(owner ? owner->activationCount : 0) {}

bool DestructibleCondition::IsExpired() const {
    return !permanent && endTime < TimeManager::networkTime();
}

// A unit can be active again under another activation: with 3 stored and 4 now, the owner counts
// as lost. Without an owner the answer is false.
bool DestructibleCondition::HasLostOwner() const {
    return owner && (!owner->isActive() || owner->activationCount != ownerActivationCount);
}

bool DestructibleCondition::Covers(const IDestructibleController& carrier,
                                   const IDestructibleController& target) const {
    return CoreGameTools::IsTargetPlayer(carrier.playerID(), target.playerID(), aura) &&
           CoreGameTools::IsLaneTarget(carrier.laneID(), target.laneID(), auraLane) &&
           !(ignoreSelf && &carrier == &target);
}

bool DestructibleCondition::SpellReaches(const PlayerController* caster,
                                         const PlayerController& player) const {
    // Null for a condition made by an ability, which therefore reaches nobody.
    const auto* spell = dynamic_cast<const UnitSpellData*>(spellData);
    return spell && caster &&
           CoreGameTools::IsTargetPlayer(caster->playerID(), player.playerID(),
                                         spell->playerTarget);
}

}  // namespace gorath
