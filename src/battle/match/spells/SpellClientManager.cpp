/*
 * Turns a cast into network calls: the spell record's type is sorted out first, then its way of
 * spreading, and the chosen path reports to SpellNetworkController. Instant and random-hit spells
 * pick their units here and send ids, whereas roll-out and lane spells send just the lane. Random
 * hits run as a task over several frames and search for targets anew before each hit.
 */
#include "battle/match/spells/SpellClientManager.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/spells/SpellNetworkController.h"
#include "battle/match/spells/effects/SpellEffectLaneLaser.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/spells/CannonSpellData.h"
#include "tutorial/CoreGameTutorialController.h"

namespace gorath {
namespace {

template <class Things>
ByteArray NetworkIDs(const Things& things) {
    ByteArray ids;
    for (const auto& thing : things) ids.push_back(thing->networkID());
    return ids;
}

/// The ends of a lane are safe from spells that do not say otherwise.
bool IsExposedTo(const UnitSpellData& spell, const UnitController& unit) {
    const CoreGameSettingsData& tuning = *InterfaceStaticData::gameSettings();
    // Both bounds are inclusive: on a lane of length 10 with factors 0.1 and 0.9, a unit from 1 to
    // 9 is exposed to any spell, and one at 0.5 only if the spell has `targetEntering`.
    const float length = unit.lane()->maxDistance();
    return (spell.targetEntering || unit.laneT >= length * tuning.enterLaneDistance) &&
           (spell.targetLeaving || unit.laneT <= length * tuning.exitLaneDistance);
}

}  // namespace

GORATH_REGISTER(SpellClientManager);

// A record that is neither a cannon spell nor a unit spell is ignored without any call.
void SpellClientManager::ActivateSpell(PlayerController& caster, const SpellData& spell, int laneID,
                                       double castTime) {
    if (const auto* cannonSpell = dynamic_cast<const CannonSpellData*>(&spell)) {
        const auto cannons = CannonManager::instance()->GetCannons(laneID, cannonSpell->target);
        SpellNetworkController::instance()->AffectDestructibles(caster.playerID(), spell.ID,
                                                                NetworkIDs(cannons), castTime);
    } else if (const auto* unitSpell = dynamic_cast<const UnitSpellData*>(&spell)) {
        CastOnUnits({&caster, unitSpell, laneID, castTime});
    }
}

void SpellClientManager::CastOnUnits(const Cast& cast) {
    const Ref<SpellNetworkController> network = SpellNetworkController::instance();
    const int casterID = cast.caster->playerID();
    switch (cast.spell->propagation.type) {
        case SpellPropagationType::Instant: CastInstant(cast); break;
        case SpellPropagationType::RandomHit: StartTask(CoCastRandomHits(cast)); break;
        case SpellPropagationType::RollOut:
            network->RollOutSpell(casterID, cast.spell->ID, cast.laneID, cast.castTime);
            break;
        case SpellPropagationType::LaneCondition:
            if (cast.spell->HasEffect<SpellEffectLaneLaser>()) {
                network->LaneLaserSpell(casterID, cast.spell->ID, cast.laneID, cast.castTime);
            } else {
                network->AffectLanes(casterID, cast.spell->ID, cast.laneID, cast.castTime);
            }
            break;
    }
}

void SpellClientManager::CastInstant(const Cast& cast) {
    // The filter runs before the exposure check, so when the strongest unit stands at a protected
    // end, no weaker one takes its place. The call then goes out with an empty list.
    Units targets = FilterTargets(FindTargets(cast, /*onlyActive=*/false), cast.spell->filter);
    std::erase_if(
        targets, [&](const Ref<UnitController>& unit) { return !IsExposedTo(*cast.spell, *unit); });
    SpellNetworkController::instance()->AffectDestructibles(cast.caster->playerID(), cast.spell->ID,
                                                            NetworkIDs(targets), cast.castTime);
}

// Takes the cast by value, because the caller's object is a temporary that is gone while the task
// still waits. The spell record itself is not copied and must outlive the task.
Task SpellClientManager::CoCastRandomHits(Cast cast) {
    const Ref<SpellNetworkController> network = SpellNetworkController::instance();
    const UnitSpellData& spell = *cast.spell;
    const int casterID = cast.caster->playerID();
    // A record with 3 targets and a caster whose skill points add 2 give 5 hits. They may strike
    // the same unit more than once, since earlier targets are not excluded.
    const int hits = spell.propagation.numTargets +
                     cast.caster->skillPointManager->GetSpellTargetCount(spell.ID);

    for (int hit = 0; hit < hits; ++hit) {
        // By id, because the objects may stand for other units after the wait.
        const ByteArray candidates = NetworkIDs(FindTargets(cast, /*onlyActive=*/true));
        // Finding nobody ends the whole cast, including the hits still to come.
        if (candidates.empty()) co_return network->AbortSpellCast(casterID, spell.ID);
        if (hit == 0) co_await Seconds(spell.initialDelay);

        const Byte target = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
        // Stamped from the cast time rather than the current frame, so that frame rounding does
        // not add up: a cast at 100 with a delay of 0.5 stamps its hits 100, 100.5 and 101.
        network->AffectDestructibles(
            casterID, spell.ID, {target},
            cast.castTime + spell.propagation.delay * static_cast<float>(hit));

        // Counted down frame by frame instead of in one wait, so that a tutorial can abort the
        // spell between hits. It also runs after the last hit; with a delay of zero the next hit
        // follows in the same frame.
        for (float left = spell.propagation.delay; left > 0; left -= Time::deltaTime()) {
            if (CoreGameTutorialController::instance()->HasAction(
                    TutorialActionType::AbortRandomHitSpells)) {
                co_return network->AbortSpellCast(casterID, spell.ID);
            }
            co_await NextFrame();
        }
    }
}

SpellClientManager::Units SpellClientManager::FindTargets(const Cast& cast, bool onlyActive) {
    return UnitManager::instance()->GetUnits(cast.caster->playerID(), cast.spell->playerTarget,
                                             cast.laneID, onlyActive, cast.spell->targetDying,
                                             cast.spell->lanes);
}

SpellClientManager::Units SpellClientManager::FilterTargets(Units units,
                                                            SpellTargetFilterType filter) {
    if (filter != SpellTargetFilterType::Strongest) return units;
    const Ref<UnitController> strongest = CoreGameTools::GetStrongestUnit(units);
    // A null result becomes an empty list, not a list holding null, which callers would
    // dereference.
    return strongest ? Units{strongest} : Units{};
}

}  // namespace gorath
