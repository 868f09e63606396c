/*
 * Holds the cards of one orb type for one player and moves them from deck to hand to play. The
 * master picks a card with GetOrbFromDeck, and remote calls then apply the move and the later
 * activation by index. The orb ID sent along is compared with the card found there, so a peer
 * whose deck or hand has drifted logs an error instead of moving or playing the wrong card.
 */
#include "battle/match/orbs/OrbPool.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/Log.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/MatchLooks.h"
#include "battle/match/session/TimeManager.h"
#include "foundation/config/Globals.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

/// In developer mode a played orb comes back after this many seconds.
constexpr double developerCoolDown = 0.5;

}  // namespace

// The hand starts with handSize null slots and keeps that length; cards are put into slots, not
// appended.
OrbPool::OrbPool(OrbType orbType, int handSize, PlayerController* player)
    : orbType(orbType), handSize(handSize), player(player), hand(handSize) {}

const std::vector<int>& OrbPool::allowedOrbIDs() const {
    return orbType == OrbType::Spell ? player->settings.spells : player->settings.units;
}

bool OrbPool::IsInHand(int orbID) const {
    return std::ranges::any_of(hand, [&](const auto& orb) { return orb && orb->orbID() == orbID; });
}

void OrbPool::SetDeck(std::span<const int> orbIDs) {
    for (const int orbID : orbIDs) {
        if (orbType == OrbType::None) {
            Log::Error("This is not correct.");
        } else if (const IOrbData* data = InterfaceStaticData::GetOrbData(orbType, orbID)) {
            deck.push_back(std::make_shared<Orb>(data, player));
        }
    }
}

// Searches, refills once if that can help, and searches again. The result can still be -1, so the
// caller has to test it.
OrbPool::Draw OrbPool::GetOrbFromDeck() {
    const Draw draw = FindDealable();
    if (draw.orbID != -1 || !WouldRefillHelp()) return draw;
    player->orbManager->FillDeck(*this);
    return FindDealable();
}

OrbPool::Draw OrbPool::FindDealable() const {
    // With 3 and 7 in the hand and a deck of 7, 3, 9, the result is orb 9 at index 2; the cards
    // passed over stay in the deck.
    for (int index = 0; index < std::ssize(deck); ++index) {
        const int orbID = deck[index]->orbID();
        if (!IsInHand(orbID)) return {orbID, index};
    }
    return {};
}

// When the hand already holds each allowed orb of positive rarity, a refill would bring nothing
// dealable, and repeated tries would just lengthen the deck.
bool OrbPool::WouldRefillHelp() const {
    return std::ranges::any_of(allowedOrbIDs(), [&](int orbID) {
        const IOrbData* data = InterfaceStaticData::GetOrbData(orbType, orbID);
        return data && data->orbRarity() > 0 && !IsInHand(orbID);
    });
}

void OrbPool::MoveFromDeckToHand(int orbID, int deckIndex, int handIndex, double readyTime) {
    if (deckIndex < 0 || deckIndex >= std::ssize(deck) || !IsSlot(handIndex)) {
        return Log::Error(fmt::format("Cannot move the orb at deck index {} to hand index {}",
                                      deckIndex, handIndex));
    }
    // A copy of the pointer, not a reference into the deck: the erase below shifts the later cards
    // down, and a reference would then name another card or none.
    const std::shared_ptr<Orb> orb = deck[deckIndex];
    if (orb->orbID() != orbID) {
        return Log::Error(fmt::format(
            "Orb IDs are not matching. Orb ID in deck index {} is {}. Expected orb ID {}",
            deckIndex, orb->orbID(), orbID));
    }
    hand[handIndex] = orb;
    deck.erase(deck.begin() + deckIndex);
    orb->OnMoveToHand(handIndex, readyTime);
    ShowInHand(handIndex, readyTime);
}

void OrbPool::SpawnTutorialOrb(int orbID, int handIndex, double readyTime) {
    // The at call throws for a slot outside the hand, where the other methods log an error.
    hand.at(handIndex) =
        std::make_shared<Orb>(InterfaceStaticData::GetOrbData(orbType, orbID), player);
    ShowInHand(handIndex, readyTime);
}

void OrbPool::ActivateOrb(int handIndex, int orbID, int laneID, double activationTime) {
    // The local copy keeps the orb alive until the method ends, even after its slot is cleared.
    const std::shared_ptr<Orb> orb = IsSlot(handIndex) ? hand[handIndex] : nullptr;
    if (!orb) return Log::Error(fmt::format("Cannot find orb at hand index: {}", handIndex));
    if (orb->orbID() != orbID) {
        return Log::Error(fmt::format(
            "Orb IDs are not matching. Orb ID at hand index {} is {}. Expected orb ID {}",
            handIndex, orb->orbID(), orbID));
    }
    orb->ActivateOrb(laneID, activationTime);
    if (Globals::devMode()) {
        ShowInHand(handIndex, TimeManager::networkTime() + developerCoolDown);
    } else {
        hand[handIndex] = nullptr;
    }
}

bool OrbPool::IsSlot(int handIndex) const {
    return handIndex >= 0 && handIndex < std::ssize(hand);
}

// Reads the orb from the slot, so callers must fill the slot first.
void OrbPool::ShowInHand(int handIndex, double readyTime) const {
    if (player->isLocalPlayer())
        MatchLooks::current().ShowOrbInHand(hand[handIndex], handIndex, readyTime);
}

}  // namespace gorath
