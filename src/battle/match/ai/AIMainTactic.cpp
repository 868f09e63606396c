/*
 * Decides by fixed rules whether a computer player should play an orb in a lane. Evaluate makes
 * sure that the orb can be played at all, then passes it to the unit or the spell rules, which
 * mostly look for a reason to refuse. They read the units, the towers and the rolling spells from
 * the managers and change nothing there. The state kept between calls is the pool of mistakes:
 * IsMistaken fills and reads it, and UpdateMistakePool must be called between rounds to move it
 * on.
 */
#include "battle/match/ai/AIMainTactic.h"

#include <deque>

#include "battle/match/ai/AIController.h"
#include "battle/match/orbs/Orb.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/TutorialRules.h"
#include "battle/match/spells/SpellManager.h"
#include "battle/match/spells/effects/SpellEffectMove.h"
#include "battle/match/spells/effects/SpellEffectRoots.h"
#include "battle/match/spells/effects/SpellEffectSpellShield.h"
#include "battle/match/spells/objects/BoulderController.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/abilities/effects/AbilityTransformToTarget.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/conditions/DestructibleSpellShieldCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/scene/World.h"
#include "foundation/collections/QVTools.h"
#include "gamedata/spells/CannonSpellData.h"
#include "gamedata/spells/UnitSpellData.h"
#include "gamedata/units/UnitData.h"

namespace gorath::AIMainTactic {
namespace {

using enum PlayerTargetType;
using Shield = DestructibleSpellShieldCondition;

/// Shared by every computer player of the run.
struct Mistakes {
    static constexpr int poolSize = 10;
    // The front entry is the current answer, and true means a mistake. The pool is refilled when
    // it is asked while empty.
    std::deque<bool> mistakePool;
};

/// Who is in the lane or on the way into it, without the dying.
UnitList UnitsInLane(const PlayerController& player, PlayerTargetType side, int laneID) {
    return UnitManager::instance()->GetUnits(player.playerID(), side, laneID, /*onlyActive=*/false,
                                             /*includeDying=*/false, LaneTargetType::Targeted);
}

// Differs from UnitsInLane in three ways: units must be active, the dying count, and the spell's
// own lane rule decides which lanes around `laneID` are searched.
UnitList SpellTargets(const PlayerController& player, PlayerTargetType side, int laneID,
                      const UnitSpellData& spell) {
    return UnitManager::instance()->GetUnits(player.playerID(), side, laneID, /*onlyActive=*/true,
                                             /*includeDying=*/true, spell.lanes);
}

bool IsAncient(const Ref<UnitController>& unit) {
    return unit->data().ancient;
}

bool IsEnemyBoulderRolling(const PlayerController& player, int laneID) {
    // A boulder that this player cast does not count.
    return std::ranges::any_of(SpellManager::instance()->GetSpellControllers(laneID),
                               [&](const Ref<SpellObjectController>& object) {
                                   return object.As<BoulderController>() &&
                                          object->caster != &player;
                               });
}

/// The tutorial shows off the player's ancient, so the computer must not overpower it.
bool WouldOutmatchTutorialAncient(const PlayerController& player, const Orb& orb, int ownHP,
                                  Units enemies) {
    // Applies only while the opponent has exactly one active ancient, in whichever lane it stands;
    // the comparison below looks just at the enemies passed in.
    if (!TutorialRules() || NumberOfAncients(player) != 1) return false;
    // The cast to a reference throws when the data is not that of a unit, so spell orbs must not
    // get here.
    const float added =
        dynamic_cast<const UnitData&>(*orb.data).GetStatValue(DestructibleStatType::Health);
    // Equal health already counts: 300 in the lane plus 200 added is refused against an ancient
    // with 500.
    return std::ranges::any_of(enemies, [&](const Ref<UnitController>& enemy) {
        return IsAncient(enemy) &&
               static_cast<float>(ownHP) + added >= static_cast<float>(enemy->health);
    });
}

// Only the foremost enemy matters; one with this ability further back does not stop the play.
bool WouldBeCopied(Units enemies) {
    const Ref<UnitController> front = GetFrontUnit(enemies);
    return front && front->abilityController->HasAbilityEffect<AbilityTransformToTarget>();
}

/// Spells wait until there is an army and a tower to show for the mana spent so far.
bool CanAffordSpells(const PlayerController& player) {
    // `LaneTargetType::All` takes in every lane, so the 0 passed as lane does not narrow the
    // search.
    const UnitList army =
        UnitManager::instance()->GetUnits(player.playerID(), Friendly, 0, /*onlyActive=*/true,
                                          /*includeDying=*/false, LaneTargetType::All);
    // Both are required: two living active units, and at least one tower held.
    return army.size() >= 2 && NumberOfCapturedTowers(player) > 0;
}

// Tries its rules in turn, and the first that fits settles it. A spell that fits none is not
// wasted.
bool WouldBeWasted(const UnitSpellData& spell, Units own, Units enemies) {
    const SpellPropagationType propagation = spell.propagation.type;
    // A change of movement speed laid on a lane does nothing for now if neither side has a unit
    // there.
    if (propagation == SpellPropagationType::LaneCondition &&
        spell.HasStatChangeEffect(DestructibleStatType::MovementSpeed) && own.empty() &&
        enemies.empty()) {
        return true;
    }
    // What rolls out also hits the caster's own units, so it needs enemies to hit and own units
    // that are either absent or shielded.
    if (propagation == SpellPropagationType::RollOut) {
        const bool crushesOwn = !own.empty() && !HasCondition<Shield>(own, false);
        if (crushesOwn || enemies.empty()) return true;
    }
    if (spell.playerTarget == Enemy && HasCondition<Shield>(enemies, false)) return true;
    return spell.HasEffect<SpellEffectSpellShield>() && !own.empty() &&
           HasCondition<Shield>(own, true);
}

/// The only spell worth casting into a boulder or a laser.
bool IsRescue(const UnitSpellData& spell) {
    // Both effects are needed; a spell that only moves units or only shields them is no rescue.
    return spell.HasEffect<SpellEffectMove>() && spell.HasEffect<SpellEffectSpellShield>();
}

bool HelpsOnlyInAFight(const UnitSpellData& spell) {
    return spell.HasEffect<SpellEffectFreeze>() || spell.HasEffect<SpellEffectRoots>() ||
           spell.HasStatChangeEffect(DestructibleStatType::AttackSpeed);
}

}  // namespace

bool Evaluate(const PlayerController& player, const Orb* orb, int laneID) {
    // The null tests must come first, as the later ones read the orb.
    if (!orb || !orb->data || !orb->CanOrbBeActivated() || !orb->IsOrbAllowed(laneID)) return false;
    // The lane must exist and have a cannon, since both lookups are dereferenced at once.
    const LaneController& lane = *LaneManager::instance()->GetLane(laneID);
    const CannonController& cannon = *CannonManager::instance()->GetCannon(laneID);
    // Whatever is not a spell is judged as a unit.
    return orb->orbType() == OrbType::Spell ? EvaluateSpell(player, *orb, lane, cannon)
                                            : EvaluateUnit(player, *orb, lane, cannon);
}

bool EvaluateUnit(const PlayerController& player, const Orb& orb, const LaneController& lane,
                  const CannonController& cannon) {
    if (IsEnemyBoulderRolling(player, lane.laneID)) return false;

    const UnitList own = UnitsInLane(player, Friendly, lane.laneID);
    const UnitList enemies = UnitsInLane(player, Enemy, lane.laneID);
    const int ownHP = GetTotalHP(own);
    if (WouldOutmatchTutorialAncient(player, orb, ownHP, enemies)) return false;

    const bool ownsCannon = cannon.cannonOwner == &player;
    // A lane that already has own units gets more only if the enemies there have at least as much
    // health and the tower is not yet held. With 300 of its own, 250 enemy health refuses and 300
    // allows.
    if (!own.empty()) return GetTotalHP(enemies) >= ownHP && !ownsCannon;
    if (WouldBeCopied(enemies)) return false;
    // From here on the lane has no own units. While the opponent holds no tower, any such lane
    // will do.
    if (NumberOfCapturedTowers(*player.opponent()) == 0) return true;
    // Otherwise the right choice is a lane whose tower is still to be won. A mistake turns this
    // round and picks one already held.
    return IsMistaken(player) ? ownsCannon : !ownsCannon;
}

bool EvaluateSpell(const PlayerController& player, const Orb& orb, const LaneController& lane,
                   const CannonController& cannon) {
    // Cannon spells are settled before CanAffordSpells, so they need neither an army nor a tower.
    if (dynamic_cast<const CannonSpellData*>(orb.data)) {
        // An enemy still on its way to the tower would only take it back.
        return cannon.cannonOwner != &player &&
               !IsUnitsOnLanePosition(UnitsInLane(player, Enemy, lane.laneID),
                                      LanePositionState::HasNotPassedTower);
    }
    const auto* spell = dynamic_cast<const UnitSpellData*>(orb.data);
    // Null here means data of neither spell kind, which is refused.
    if (!spell || !CanAffordSpells(player)) return false;

    const UnitList own = SpellTargets(player, Friendly, lane.laneID, *spell);
    const UnitList enemies = SpellTargets(player, Enemy, lane.laneID, *spell);
    if (TutorialRules() && std::ranges::any_of(enemies, IsAncient)) return false;
    if (WouldBeWasted(*spell, own, enemies)) return false;
    // A spell object of either player closes the lane to other spells, except for a rescue.
    if (!SpellManager::instance()->GetSpellControllers(lane.laneID).empty() && !IsRescue(*spell))
        return false;
    // Such a spell needs at least one own unit that is attacking at this moment.
    return !HelpsOnlyInAFight(*spell) || CheckIfUnitState(own, UnitState::Attack);
}

// Reads the front without removing it, so every lane and orb of one round gets the same answer.
// The player needs an `aiController`, whose profile sets the ratio whenever the pool is refilled.
bool IsMistaken(const PlayerController& player) {
    std::deque<bool>& pool = World::Get<Mistakes>().mistakePool;
    if (pool.empty()) {
        const AIController& computer = *player.aiController;
        const float ratio = computer.AtDifficulty(computer.aiProfile.mistakeRatio);
        for (int i = 0; i < Mistakes::poolSize; ++i) {
            // A ratio of 0.25 marks the entries for 0, 0.1 and 0.2, so three in ten are mistakes.
            // A ratio of 0 marks none.
            pool.push_back(static_cast<float>(i) / Mistakes::poolSize < ratio);
        }
        // Without the shuffle the mistakes would all come first.
        QVTools::ShuffleList(pool);
    }
    return pool.front();
}

void UpdateMistakePool() {
    std::deque<bool>& pool = World::Get<Mistakes>().mistakePool;
    // The pool may still be empty if no rule has asked for a mistake yet.
    if (!pool.empty()) pool.pop_front();
}

int GetTotalHP(Units units) {
    int total = 0;
    for (const Ref<UnitController>& unit : units) total += unit->health;
    return total;
}

// Counts the ancients of the other side, not those of the player passed in.
int NumberOfAncients(const PlayerController& aiPlayerController) {
    return static_cast<int>(std::ranges::count_if(
        UnitManager::instance()->allActiveUnits, [&](const Ref<UnitController>& unit) {
            return IsAncient(unit) && unit->playerID() != aiPlayerController.playerID();
        }));
}

int NumberOfCapturedTowers(const PlayerController& player) {
    return static_cast<int>(std::ranges::count_if(
        CannonManager::instance()->cannons,
        [&](const Ref<CannonController>& cannon) { return cannon->cannonOwner == &player; }));
}

// A unit that has not moved yet can be the front one here, unlike in the CoreGameTools function of
// the same name. The empty test guards the dereference.
Ref<UnitController> GetFrontUnit(Units units) {
    return units.empty() ? nullptr : *std::ranges::max_element(units, {}, &UnitController::laneT);
}

bool IsUnitsOnLanePosition(Units units, LanePositionState lanePositionState) {
    if (lanePositionState == LanePositionState::Irrelevant) return false;
    // Any state but `HasPassedTower` looks for a unit that has not passed. One match is enough,
    // and an empty list has none.
    const bool hasPassed = lanePositionState == LanePositionState::HasPassedTower;
    return std::ranges::find(units, hasPassed, &UnitController::hasPassedCapturePoint) !=
           units.end();
}

bool CheckIfUnitState(Units units, UnitState state) {
    return std::ranges::find(units, state, &UnitController::state) != units.end();
}

}  // namespace gorath::AIMainTactic
