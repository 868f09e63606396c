/*
 * Carries each step of a cast between peers as a pair of methods: the public one sends the call,
 * and its Remote partner applies it on arrival. A Remote method first checks the lane and the
 * spell, including that the spell's kind fits the call. If GuestWarrants yields a record for the
 * player, that record is told next, and only then does SpellManager act. A failed check therefore
 * leaves the battle untouched.
 */
#include "battle/match/spells/SpellNetworkController.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "battle/match/calls/CallChecks.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/calls/Warrants.h"
#include "battle/match/spells/SpellManager.h"
#include "battle/match/spells/effects/SpellEffectLaneLaser.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {
namespace {

// The cast yields null for a spell that is not a unit spell, and the null test comes first in the
// condition. The dereference below relies on Require not returning when its condition is false.
const UnitSpellData& RequireUnitSpell(int spellID, SpellPropagationType propagation) {
    const auto* spell = dynamic_cast<const UnitSpellData*>(&RequireSpellData(spellID));
    Require(spell && spell->propagation.type == propagation, "the wrong kind of spell");
    return *spell;
}

// Plain lane spells and lasers share the propagation type LaneCondition; just the laser effect
// tells them apart. Comparing with isLaser checks both ways: a laser sent through AffectLanes
// gives true == false and fails, as does a plain lane spell sent through LaneLaserSpell.
const UnitSpellData& RequireLaneSpell(int spellID, bool isLaser) {
    const UnitSpellData& spell = RequireUnitSpell(spellID, SpellPropagationType::LaneCondition);
    Require(spell.HasEffect<SpellEffectLaneLaser>() == isLaser, "the wrong kind of spell");
    return spell;
}

/// A spell that names its targets, as opposed to one that acts on lanes.
const SpellData& RequireTargetedSpell(int spellID) {
    const SpellData& spell = RequireSpellData(spellID);
    const auto* unitSpell = dynamic_cast<const UnitSpellData*>(&spell);
    // Spells that are not unit spells, such as cannon spells, pass without a look at propagation.
    // A unit spell of type RollOut or LaneCondition fails here, since those have calls of their
    // own.
    Require(!unitSpell || unitSpell->propagation.type == SpellPropagationType::Instant ||
                unitSpell->propagation.type == SpellPropagationType::RandomHit,
            "the wrong kind of spell");
    return spell;
}

}  // namespace

GORATH_REGISTER(SpellNetworkController);

// Ties each call to its handler. The handler's parameters have to match, in order and type, what
// the Send of the same call passes.
void SpellNetworkController::Awake() {
    Handle(calls::QueueSpell, &SpellNetworkController::RemoteQueueSpell);
    Handle(calls::AffectDestructibles, &SpellNetworkController::RemoteAffectDestructibles);
    Handle(calls::AffectLanes, &SpellNetworkController::RemoteAffectLanes);
    Handle(calls::RollOutSpell, &SpellNetworkController::RemoteRollOutSpell);
    Handle(calls::LaneLaserSpell, &SpellNetworkController::RemoteLaneLaserSpell);
    Handle(calls::AbortSpellCast, &SpellNetworkController::RemoteAbortSpellCast);
}

void SpellNetworkController::QueueSpell(int playerID, int spellID, int laneID, double castTime) {
    Send(calls::QueueSpell, playerID, spellID, laneID, castTime);
}

void SpellNetworkController::RemoteQueueSpell(int playerID, int spellID, int laneID,
                                              double castTime) {
    RequireLane(laneID);
    const SpellData& spell = RequireSpellData(spellID);
    // The record hears of the cast before ActivateSpell runs, so whatever the activation sets off
    // comes after it.
    if (Warrants* warrants = GuestWarrants(playerID)) warrants->OnSpellQueued(spell, castTime);
    SpellManager::instance()->ActivateSpell(RequirePlayer(playerID), spell, laneID, castTime);
}

void SpellNetworkController::AffectDestructibles(int playerID, int spellID,
                                                 ByteArray targetNetworkIDs, double castTime) {
    Send(calls::AffectDestructibles, playerID, spellID, std::move(targetNetworkIDs), castTime);
}

void SpellNetworkController::RemoteAffectDestructibles(int playerID, int spellID,
                                                       const ByteArray& targetNetworkIDs,
                                                       double castTime) {
    const SpellData& spell = RequireTargetedSpell(spellID);
    if (Warrants* warrants = GuestWarrants(playerID)) {
        const auto* unitSpell = dynamic_cast<const UnitSpellData*>(&spell);
        // A RandomHit spell may name one target or none: an empty list passes, two ids fail.
        // Instant spells and cannon spells have no limit on their number here.
        Require(!unitSpell || unitSpell->propagation.type != SpellPropagationType::RandomHit ||
                    targetNetworkIDs.size() <= 1,
                "more than one target for one hit");
        warrants->OnTargetsNamed(spell, targetNetworkIDs);
    }
    SpellManager::instance()->AffectDestructibles(RequirePlayer(playerID), spell, targetNetworkIDs,
                                                  castTime);
}

void SpellNetworkController::AffectLanes(int playerID, int spellID, int laneID, double castTime) {
    Send(calls::AffectLanes, playerID, spellID, laneID, castTime);
}

void SpellNetworkController::RemoteAffectLanes(int playerID, int spellID, int laneID,
                                               double castTime) {
    RequireLane(laneID);
    const UnitSpellData& spell = RequireLaneSpell(spellID, /*isLaser=*/false);
    // The last argument says whether the lanes are named for a laser; of the three lane calls,
    // only RemoteLaneLaserSpell passes true.
    if (Warrants* warrants = GuestWarrants(playerID)) warrants->OnLanesNamed(spell, laneID, false);
    SpellManager::instance()->AffectLanes(RequirePlayer(playerID), spell, laneID, castTime);
}

void SpellNetworkController::RollOutSpell(int playerID, int spellID, int laneID, double castTime) {
    Send(calls::RollOutSpell, playerID, spellID, laneID, castTime);
}

// The cast time is part of the call but stays unnamed, because the boulders start on arrival
// instead of at an impact time.
void SpellNetworkController::RemoteRollOutSpell(int playerID, int spellID, int laneID, double) {
    RequireLane(laneID);
    const UnitSpellData& spell = RequireUnitSpell(spellID, SpellPropagationType::RollOut);
    if (Warrants* warrants = GuestWarrants(playerID)) warrants->OnLanesNamed(spell, laneID, false);
    SpellManager::instance()->RollOutSpell(RequirePlayer(playerID), spell, laneID);
}

void SpellNetworkController::LaneLaserSpell(int playerID, int spellID, int laneID,
                                            double castTime) {
    Send(calls::LaneLaserSpell, playerID, spellID, laneID, castTime);
}

// The lane is checked and goes to the player's record, but not to SpellManager, whose laser starts
// on lane 0 whatever lane was named.
void SpellNetworkController::RemoteLaneLaserSpell(int playerID, int spellID, int laneID, double) {
    RequireLane(laneID);
    const UnitSpellData& spell = RequireLaneSpell(spellID, /*isLaser=*/true);
    if (Warrants* warrants = GuestWarrants(playerID)) warrants->OnLanesNamed(spell, laneID, true);
    SpellManager::instance()->LaneLaserSpell(RequirePlayer(playerID), spell);
}

void SpellNetworkController::AbortSpellCast(int playerID, int spellID) {
    Send(calls::AbortSpellCast, playerID, spellID);
}

void SpellNetworkController::RemoteAbortSpellCast(int playerID, int spellID) {
    // The results of both lookups are dropped; they are made for their checks, so that listeners
    // to spellAborted get only ids that passed.
    RequirePlayer(playerID);
    RequireSpellData(spellID);
    SpellManager::instance()->SpellAborted(playerID, spellID);
}

}  // namespace gorath
