#pragma once

#include <memory>
#include <span>
#include <vector>

#include "battle/match/orbs/Orb.h"

namespace gorath {

/// One player's deck and hand of one orb type. Both peers keep it alike through remote calls.
class OrbPool {
public:
    /// A card of the deck; an orbID of -1 stands for none.
    struct Draw {
        int orbID = -1;
        int deckIndex = -1;
    };

    OrbPool(OrbType orbType, int handSize, PlayerController* player);

    /// Appends to the deck.
    void SetDeck(std::span<const int> orbIDs);
    void MoveFromDeckToHand(int orbID, int deckIndex, int handIndex, double readyTime);
    /// Puts an orb into the hand that never was in the deck.
    void SpawnTutorialOrb(int orbID, int handIndex, double readyTime);
    void ActivateOrb(int handIndex, int orbID, int laneID, double activationTime);

    /// On the master: the first card that is not already in the hand, refilling the deck if needed.
    Draw GetOrbFromDeck();
    bool IsInHand(int orbID) const;
    /// The ids that the player's settings allow in this pool.
    const std::vector<int>& allowedOrbIDs() const;

    OrbType orbType;
    int handSize;
    Ref<PlayerController> player;
    /// An empty slot is null.
    std::vector<std::shared_ptr<Orb>> hand;
    /// Dealt from the front.
    std::vector<std::shared_ptr<Orb>> deck;

private:
    Draw FindDealable() const;
    bool WouldRefillHelp() const;
    bool IsSlot(int handIndex) const;
    void ShowInHand(int handIndex, double readyTime) const;
};

}  // namespace gorath
