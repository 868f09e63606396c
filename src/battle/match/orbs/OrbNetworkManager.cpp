/*
 * Carries the dealing and playing of orbs between peers. A public method sends a call with plain
 * values, and the matching Remote method checks them before it touches the pool. A failed check
 * throws, which leaves the pool as it was. Plays that come under a guest's warrants are also held
 * to the hand and the match clock.
 */
#include "battle/match/orbs/OrbNetworkManager.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "battle/match/calls/CallChecks.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/calls/Warrants.h"
#include "battle/match/orbs/Orb.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/orbs/OrbServerManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

// Turns the raw numbers of a call into a pool, or rejects the call. In developer mode no pools
// exist, so calls that need one end here.
OrbPool& RequirePool(int playerID, int orbType) {
    OrbPool* pool = RequirePlayer(playerID).orbManager->GetOrbPool(RequireEnum<OrbType>(orbType));
    if (pool == nullptr) throw RejectedCall("no such orb pool");
    return *pool;
}

// The pool's hand is created with handSize slots, so an index that passes can be used on the hand
// directly: a size of 2 admits 0 and 1.
void RequireSlot(const OrbPool& pool, int handIndex) {
    Require(handIndex >= 0 && handIndex < pool.handSize, "no such hand slot");
}

// An orb is built straight from its static data, and its methods read that data without a null
// check, so an unknown ID has to stop here.
void RequireOrb(const OrbPool& pool, int orbID) {
    Require(InterfaceStaticData::GetOrbData(pool.orbType, orbID) != nullptr, "no such orb");
}

}  // namespace

GORATH_REGISTER(OrbNetworkManager);

void OrbNetworkManager::Awake() {
    Handle(calls::FillDeck, &OrbNetworkManager::RemoteFillDeck);
    Handle(calls::MoveOrbFromDeckToHand, &OrbNetworkManager::RemoteMoveOrbFromDeckToHand);
    Handle(calls::DrawTutorialOrb, &OrbNetworkManager::RemoteDrawTutorialOrb);
    Handle(calls::ActivateOrb, &OrbNetworkManager::RemoteActivateOrb);
}

void OrbNetworkManager::FillDeck(int playerID, OrbType orbType, IntArray orbIDs) {
    Send(calls::FillDeck, playerID, orbType, std::move(orbIDs));
}

void OrbNetworkManager::RemoteFillDeck(int playerID, int orbType, const IntArray& orbIDs) {
    OrbPool& pool = RequirePool(playerID, orbType);
    // The whole list is checked before the deck changes, so one unknown ID rejects the call
    // instead of leaving the deck partly filled.
    for (const int orbID : orbIDs) RequireOrb(pool, orbID);
    pool.SetDeck(orbIDs);
}

void OrbNetworkManager::MoveOrbFromDeckToHand(int playerID, OrbType orbType, int orbID,
                                              int deckIndex, int handIndex, double readyTime) {
    Send(calls::MoveOrbFromDeckToHand, playerID, orbType, orbID, deckIndex, handIndex, readyTime);
}

void OrbNetworkManager::RemoteMoveOrbFromDeckToHand(int playerID, int orbType, int orbID,
                                                    int deckIndex, int handIndex,
                                                    double readyTime) {
    OrbPool& pool = RequirePool(playerID, orbType);
    RequireSlot(pool, handIndex);
    // This checks the position alone. Whether the card there has the expected orbID is compared in
    // the pool, which logs a mismatch and moves nothing.
    Require(deckIndex >= 0 && deckIndex < std::ssize(pool.deck), "no such card in the deck");
    pool.MoveFromDeckToHand(orbID, deckIndex, handIndex, readyTime);
    // Peers other than the master did not choose this card themselves, so their server manager is
    // told that a deal took place.
    if (!PlayerManager::isServer())
        pool.player->orbManager->GetComponent<OrbServerManager>()->OnDealtElsewhere();
}

void OrbNetworkManager::DrawTutorialOrb(int playerID, OrbType orbType, int orbID, int handIndex,
                                        double readyTime) {
    Send(calls::DrawTutorialOrb, playerID, orbType, orbID, handIndex, readyTime);
}

void OrbNetworkManager::RemoteDrawTutorialOrb(int playerID, int orbType, int orbID, int handIndex,
                                              double readyTime) {
    OrbPool& pool = RequirePool(playerID, orbType);
    RequireSlot(pool, handIndex);
    RequireOrb(pool, orbID);
    pool.SpawnTutorialOrb(orbID, handIndex, readyTime);
}

void OrbNetworkManager::ActivateOrb(int playerID, int handIndex, OrbType orbType, int orbID,
                                    int laneID, double activationTime) {
    Send(calls::ActivateOrb, playerID, handIndex, orbType, orbID, laneID, activationTime);
}

void OrbNetworkManager::RemoteActivateOrb(int playerID, int handIndex, int orbType, int orbID,
                                          int laneID, double activationTime) {
    OrbPool& pool = RequirePool(playerID, orbType);
    RequireSlot(pool, handIndex);
    RequireLane(laneID);
    // With no warrants for this player the block is skipped, and the pool's own tests of slot and
    // orb ID decide.
    if (Warrants* warrants = GuestWarrants(playerID)) {
        // A guest plays only what it holds, once it is ready, and now: a time long past would skip
        // the unit's lead, and one far ahead would keep its place taken by a unit that never comes.
        const Orb* orb = pool.hand[handIndex].get();
        // The pool would just log a mismatch and return; throwing here also keeps the play from
        // being recorded in the warrants.
        if (orb == nullptr || orb->orbID() != orbID)
            throw RejectedCall("no such orb in that hand slot");
        Require(warrants->IsTimely(activationTime), "a time off the match clock");
        // Equality passes: an orb ready at 12.0 may be played with an activation time of 12.0.
        Require(activationTime >= orb->readyTime, "the orb is not ready");
        // Has to come before the pool activates the orb, which resets its readyTime and empties
        // the slot. A play is recorded only after the checks above have passed.
        warrants->OnOrbPlayed(*orb, laneID, activationTime);
    }
    pool.ActivateOrb(handIndex, orbID, laneID, activationTime);
}

}  // namespace gorath
