/*
 * Holds stateless rules for targeting, for stat changes and for picking units and lanes. Stat
 * changes from spells and abilities meet in one helper for units and one for lanes, and whatever
 * is not health becomes a condition built by MakeCondition. The unit searches work on the list
 * they are given, while the lane searches ask the managers and need a local player.
 */
#include "battle/match/CoreGameTools.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/Log.h"
#include "base/math/Math.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/scene/Random.h"

namespace gorath {
namespace {

// Unit changes pass no sender and lane changes pass no owner, so one of the two pointers is null
// in every condition made here.
std::shared_ptr<DestructibleStatCondition> MakeCondition(ConditionSource source,
                                                         const StatChangeOptions& change,
                                                         UnitController* owner,
                                                         PlayerController* sender) {
    const StatModifier modifier{change.statType, change.blendMode, change.disable,
                                change.cacheCondition, change.enableVisualEffect};
    const ConditionReach reach{change.aura, change.auraLane, change.ignoreSelf};
    return std::make_shared<DestructibleStatCondition>(source, modifier, change.amount,
                                                       change.duration, reach, owner, sender);
}

float ChangeUnitStat(ConditionSource source, UnitController& target,
                     const StatChangeOptions& change) {
    // For health only the amount counts; duration, blend mode, aura and the other options are
    // ignored.
    if (change.statType == DestructibleStatType::Health) {
        target.ChangeHealth(nullptr, Math::ToInt(change.amount));
        return std::max(0.0f, static_cast<float>(target.health) + change.amount);
    }
    // A source with spell data makes the target the owner of its own condition. Otherwise the
    // condition has no owner.
    UnitController* owner = source.spellData ? &target : nullptr;
    target.conditions().AddCondition(MakeCondition(source, change, owner, nullptr));
    return change.amount;
}

// Takes its own copy of the change, because it switches caching off before building the condition.
void ChangeLaneStat(ConditionSource source, PlayerController& caster, LaneController& lane,
                    StatChangeOptions change) {
    if (change.statType == DestructibleStatType::Health) {
        return Log::Error("Cannot apply Health stat change to lane.");
    }
    change.cacheCondition = false;
    lane.conditionController->AddCondition(MakeCondition(source, change, nullptr, &caster));
}

}  // namespace

namespace CoreGameTools {

bool IsTargetPlayer(int requesterID, int targetID, PlayerTargetType targetType) {
    switch (targetType) {
        case PlayerTargetType::All: return true;
        case PlayerTargetType::Friendly: return requesterID == targetID;
        case PlayerTargetType::Enemy: return requesterID != targetID;
        case PlayerTargetType::None: break;
    }
    return false;
}

bool IsTargetPlayer(const IDestructibleController& requester, const IDestructibleController& target,
                    PlayerTargetType targetType) {
    return IsTargetPlayer(requester.playerID(), target.playerID(), targetType);
}

bool IsLaneTarget(int currentLaneID, int targetLaneID, LaneTargetType targetType) {
    switch (targetType) {
        case LaneTargetType::Targeted: return currentLaneID == targetLaneID;
        case LaneTargetType::Others: return currentLaneID != targetLaneID;
        case LaneTargetType::All: return true;
        // From lane 2 this accepts lanes 1 and 3, but not lane 2 itself.
        case LaneTargetType::Adjacent: return std::abs(currentLaneID - targetLaneID) == 1;
    }
    // Reached only by a value outside the four cases above; it is logged and matches no lane.
    Log::Error("No validation for Lane Target Type: " + EnumName(targetType));
    return false;
}

bool IsLaneTarget(const LaneController& currentLane, const LaneController& targetLane,
                  LaneTargetType targetType) {
    return IsLaneTarget(currentLane.laneID, targetLane.laneID, targetType);
}

float StatChange(const SpellData& source, UnitController& target, const StatChangeOptions& change) {
    return ChangeUnitStat(source, target, change);
}

float StatChange(const AbilityEffect& source, UnitController& target,
                 const StatChangeOptions& change) {
    return ChangeUnitStat(source, target, change);
}

void LaneStatChange(const SpellData& source, PlayerController& caster, LaneController& lane,
                    const StatChangeOptions& change) {
    ChangeLaneStat(source, caster, lane, change);
}

void LaneStatChange(const AbilityEffect& source, PlayerController& caster, LaneController& lane,
                    const StatChangeOptions& change) {
    ChangeLaneStat(source, caster, lane, change);
}

// The references in the list must not be null, as each is read for its `laneT`. Among equals the
// first in the list wins.
Ref<UnitController> GetFrontUnit(Units units) {
    const auto front = std::ranges::max_element(units, {}, &UnitController::laneT);
    // The end test comes first, since an empty list has no element to read.
    return front != units.end() && (*front)->laneT > 0 ? *front : nullptr;
}

std::vector<Ref<UnitController>> GetUnitsInFront(const UnitController& unit, Units unitsInLane) {
    // Each side measures `laneT` from its own end. In a lane of length 10, a unit at 3 has its
    // meeting point at 7: an opponent at 6 stands 4 from this unit's end and is still ahead, while
    // one at 8 stands at 2 and has passed.
    const float meetingPoint = unit.lane()->maxDistance() - unit.laneT;
    std::vector<Ref<UnitController>> ahead;
    for (const Ref<UnitController>& other : unitsInLane) {
        // The list should hold opponents, since a friend would be measured from the wrong end. A
        // unit exactly level does not count as ahead.
        if (other && other != &unit && other->laneT < meetingPoint) ahead.push_back(other);
    }
    return ahead;
}

// Two passes: the first finds the highest health, the second collects the units that have it.
// Healths of 40, 70 and 70 leave two candidates. An empty list gives null, as does one where every
// health is below zero.
Ref<UnitController> GetStrongestUnit(Units units) {
    int highest = 0;
    for (const Ref<UnitController>& unit : units) highest = std::max(highest, unit->health);

    std::vector<Ref<UnitController>> strongest;
    for (const Ref<UnitController>& unit : units) {
        if (unit->health == highest) strongest.push_back(unit);
    }
    if (strongest.empty()) return nullptr;
    // Relies on the integer range leaving out its upper bound, or the index could run past the
    // end.
    return strongest[Random::Range(0, static_cast<int>(strongest.size()))];
}

// Counts units that are not yet active too, but not the dying.
int GetLaneIDWithMostUnits(PlayerTargetType playerTarget, int defaultLaneID) {
    const int localID = PlayerManager::GetLocalPlayer()->playerID();
    int busiestLaneID = defaultLaneID;
    std::size_t most = 0;
    for (const Ref<LaneController>& lane : LaneManager::instance()->laneControllers) {
        const UnitList units = UnitManager::instance()->GetUnits(
            localID, playerTarget, lane->laneID, /*onlyActive=*/false, /*includeDying=*/false,
            LaneTargetType::Targeted);
        // Strictly greater, so the earlier lane wins a tie: counts of 2, 3 and 3 give the second
        // lane. With no units anywhere the default stays.
        if (units.size() > most) {
            most = units.size();
            busiestLaneID = lane->laneID;
        }
    }
    return busiestLaneID;
}

int GetLaneWithCaptureCannons(PlayerTargetType playerTarget, int defaultLaneID) {
    const int localID = PlayerManager::GetLocalPlayer()->playerID();
    for (const Ref<CannonController>& cannon : CannonManager::instance()->cannons) {
        // The owner is tested first, because the target type `All` would accept a cannon that
        // nobody holds.
        if (cannon->cannonOwner && IsTargetPlayer(localID, cannon->playerID(), playerTarget)) {
            return cannon->laneID();
        }
    }
    return defaultLaneID;
}

int GetLaneWithNeutralCannons(int defaultLaneID) {
    int laneID = defaultLaneID;
    for (const Ref<CannonController>& cannon : CannonManager::instance()->cannons) {
        // There is no early return, so the last cannon without an owner decides, whereas the
        // search above stops at its first match.
        if (!cannon->cannonOwner) laneID = cannon->laneID();
    }
    return laneID;
}

}  // namespace CoreGameTools

}  // namespace gorath
