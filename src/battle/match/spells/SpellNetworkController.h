/*
 * Declares the calls of a cast in pairs, where a public method only sends and its private Remote
 * partner checks the arguments and passes them to SpellManager. QueueSpell starts a cast, and one
 * of the next four carries out what was picked for it.
 */
#pragma once

#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

/// Sends and applies the remote calls of spell casting.
class SpellNetworkController : public NetworkSingleTon<SpellNetworkController> {
public:
    // The cast time is on the network clock, and the impact time is reckoned from it on arrival.
    void QueueSpell(int playerID, int spellID, int laneID, double castTime);
    void AffectDestructibles(int playerID, int spellID, ByteArray targetNetworkIDs,
                             double castTime);
    void AffectLanes(int playerID, int spellID, int laneID, double castTime);
    void RollOutSpell(int playerID, int spellID, int laneID, double castTime);
    void LaneLaserSpell(int playerID, int spellID, int laneID, double castTime);
    void AbortSpellCast(int playerID, int spellID);

private:
    void Awake() override;

    // Reached through the handlers that Awake sets up, not called directly.
    void RemoteQueueSpell(int playerID, int spellID, int laneID, double castTime);
    void RemoteAffectDestructibles(int playerID, int spellID, const ByteArray& targetNetworkIDs,
                                   double castTime);
    void RemoteAffectLanes(int playerID, int spellID, int laneID, double castTime);
    void RemoteRollOutSpell(int playerID, int spellID, int laneID, double castTime);
    void RemoteLaneLaserSpell(int playerID, int spellID, int laneID, double castTime);
    void RemoteAbortSpellCast(int playerID, int spellID);
};

}  // namespace gorath
