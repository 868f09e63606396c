/*
 * Declares the sending and receiving halves of the orb calls. Awake ties each call to its Remote
 * method, so it must run before calls can be handled.
 */
#pragma once

#include "foundation/singletons/NetworkSingleTon.h"
#include "gamedata/orbs/OrbType.h"

namespace gorath {

/// Sends and applies the remote calls that deal and play orbs.
class OrbNetworkManager : public NetworkSingleTon<OrbNetworkManager> {
public:
    // The list is taken by value so that it can be moved into the call.
    void FillDeck(int playerID, OrbType orbType, IntArray orbIDs);
    void MoveOrbFromDeckToHand(int playerID, OrbType orbType, int orbID, int deckIndex,
                               int handIndex, double readyTime);
    void DrawTutorialOrb(int playerID, OrbType orbType, int orbID, int handIndex, double readyTime);
    void ActivateOrb(int playerID, int handIndex, OrbType orbType, int orbID, int laneID,
                     double activationTime);

private:
    void Awake() override;

    // The Remote methods take orbType as a plain number, since it comes from another peer and is
    // checked before use as an OrbType. Their parameters follow the order in which the public
    // methods send them, so both must change together.
    void RemoteFillDeck(int playerID, int orbType, const IntArray& orbIDs);
    void RemoteMoveOrbFromDeckToHand(int playerID, int orbType, int orbID, int deckIndex,
                                     int handIndex, double readyTime);
    void RemoteDrawTutorialOrb(int playerID, int orbType, int orbID, int handIndex,
                               double readyTime);
    void RemoteActivateOrb(int playerID, int handIndex, int orbType, int orbID, int laneID,
                           double activationTime);
};

}  // namespace gorath
