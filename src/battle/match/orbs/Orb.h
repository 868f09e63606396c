#pragma once

#include "base/Ref.h"
#include "battle/match/orbs/OrbClient.h"
#include "gamedata/orbs/OrbType.h"

namespace gorath {

struct IOrbData;
class PlayerController;

/// One card of a player's deck or hand: a unit to send or a spell to cast.
class Orb {
public:
    static constexpr int notInHand = -1;

    Orb(const IOrbData* orbData, PlayerController* owner);
    /// Its owner-side half refers back to it, so an orb stays where it was made.
    Orb(const Orb&) = delete;
    Orb& operator=(const Orb&) = delete;

    OrbType orbType() const;
    int orbID() const;

    /// The mana it costs its owner, with skills and the ancient's level.
    int GetOrbCost() const;
    /// Whether it is ready and its owner can pay for it.
    bool CanOrbBeActivated() const;
    /// Whether dropping it on that lane would do anything.
    bool IsOrbAllowed(int laneID) const;

    void OnMoveToHand(int slot, double readyAt);
    /// Runs on every peer; the owner side also pays and launches.
    void ActivateOrb(int laneID, double activationTime);

    const IOrbData* data = nullptr;
    Ref<PlayerController> player;
    int handIndex = notInHand;
    double readyTime = 0;
    const OrbClient orbClient{*this};
};

}  // namespace gorath
