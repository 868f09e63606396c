#pragma once

#include <span>
#include <vector>

#include "base/Ref.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

class AbilityEffect;
class IDestructibleController;
class LaneController;
class PlayerController;
struct SpellData;
class UnitController;

/// What a spell or an ability does to one stat.
struct StatChangeOptions {
    DestructibleStatType statType = DestructibleStatType::Health;
    float amount = 0;
    StatBlendMode blendMode = StatBlendMode::Multiply;
    bool disable = false;
    float duration = 0;
    PlayerTargetType aura = PlayerTargetType::None;
    LaneTargetType auraLane = LaneTargetType::Targeted;
    bool ignoreSelf = false;
    /// Comes back when a later change that replaced it runs out. Not for lanes.
    bool cacheCondition = false;
    bool enableVisualEffect = true;
};

/// The rules that spells, abilities, conditions, lanes, cannons and the tutorial share.
namespace CoreGameTools {

using Units = std::span<const Ref<UnitController>>;

bool IsTargetPlayer(int requesterID, int targetID, PlayerTargetType targetType);
bool IsTargetPlayer(const IDestructibleController& requester, const IDestructibleController& target,
                    PlayerTargetType targetType);
bool IsLaneTarget(int currentLaneID, int targetLaneID, LaneTargetType targetType);
bool IsLaneTarget(const LaneController& currentLane, const LaneController& targetLane,
                  LaneTargetType targetType);

/// Changes health at once, and any other stat through a condition. Returns the figure that the
/// match statistics record for it.
float StatChange(const SpellData& source, UnitController& target, const StatChangeOptions& change);
float StatChange(const AbilityEffect& source, UnitController& target,
                 const StatChangeOptions& change);
/// Puts a stat condition on a whole lane. Health is refused with an error.
void LaneStatChange(const SpellData& source, PlayerController& caster, LaneController& lane,
                    const StatChangeOptions& change);
void LaneStatChange(const AbilityEffect& source, PlayerController& caster, LaneController& lane,
                    const StatChangeOptions& change);

/// The unit that has walked furthest; null when none has moved.
Ref<UnitController> GetFrontUnit(Units units);
/// Of the other player's units, those that have not yet passed `unit`.
std::vector<Ref<UnitController>> GetUnitsInFront(const UnitController& unit, Units unitsInLane);
/// The healthiest unit, drawn at random among equals.
Ref<UnitController> GetStrongestUnit(Units units);

// Lane searches, seen from the local player.
int GetLaneIDWithMostUnits(PlayerTargetType playerTarget, int defaultLaneID);
int GetLaneWithCaptureCannons(PlayerTargetType playerTarget, int defaultLaneID);
int GetLaneWithNeutralCannons(int defaultLaneID);

}  // namespace CoreGameTools

}  // namespace gorath
