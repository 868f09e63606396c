#pragma once

#include <algorithm>

#include "battle/match/CoreGameTools.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

class CannonController;
class Orb;

/// The rules by which the computer judges whether an orb is worth playing on a lane right now.
namespace AIMainTactic {

using Units = CoreGameTools::Units;

enum class LanePositionState { Irrelevant, HasNotPassedTower, HasPassedTower };

/// `orb` may be an empty hand slot.
bool Evaluate(const PlayerController& player, const Orb* orb, int laneID);
bool EvaluateUnit(const PlayerController& player, const Orb& orb, const LaneController& lane,
                  const CannonController& cannon);
bool EvaluateSpell(const PlayerController& player, const Orb& orb, const LaneController& lane,
                   const CannonController& cannon);

/// Whether this round's lane choice is to be a blunder. Mistakes are dealt from a shuffled pool of
/// ten, so that they come at the profile's rate without streaks.
bool IsMistaken(const PlayerController& player);
/// Moves on to the next round's entry of the pool.
void UpdateMistakePool();

int GetTotalHP(Units units);
/// How many ancients the player's opponent has in play.
int NumberOfAncients(const PlayerController& aiPlayerController);
int NumberOfCapturedTowers(const PlayerController& player);
Ref<UnitController> GetFrontUnit(Units units);
bool IsUnitsOnLanePosition(Units units, LanePositionState lanePositionState);
bool CheckIfUnitState(Units units, UnitState state);

/// Whether some unit carries the condition or, with `all`, whether every unit does.
template <class Condition>
bool HasCondition(Units units, bool all) {
    const auto carries = [](const Ref<UnitController>& unit) {
        return unit->conditions().GetCondition<Condition>() != nullptr;
    };
    return all ? std::ranges::all_of(units, carries) : std::ranges::any_of(units, carries);
}

}  // namespace AIMainTactic

}  // namespace gorath
