/*
 * Plays the local seat by trying once a frame to drop a card. SeatNewcomer adds the component to
 * the local player, Init starts the CoPlay task, and CoPlay calls TryPlay while a match is in
 * session; TryPlay takes its cards from AffordableCards and sends one through the HUD's call. A
 * random pause after each card sets the pace.
 */
#include "drive/match/Newcomer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/hud/InterfaceIngame.h"
#include "battle/match/orbs/Orb.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/orbs/OrbPool.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"

namespace gorath::drive {
namespace {

/// The cards in hand that are ready and paid for, cheapest first; equal costs in random order.
std::vector<std::shared_ptr<Orb>> AffordableCards(const PlayerController& player) {
    std::vector<std::shared_ptr<Orb>> cards;
    for (const OrbPool& pool : player.orbManager->orbPools) {
        for (const std::shared_ptr<Orb>& orb : pool.hand) {
            if (orb && orb->data && orb->CanOrbBeActivated()) cards.push_back(orb);
        }
    }
    // Shuffles from the back: with three cards, slot 2 swaps with one of 0 to 2, then slot 1 with
    // 0 or 1. The sort below must be stable, or this order among equal costs would be lost.
    for (std::size_t i = cards.size(); i > 1; --i) {
        std::swap(cards[i - 1], cards[Random::Range(0, static_cast<int>(i))]);
    }
    std::ranges::stable_sort(cards, {}, [](const auto& orb) { return orb->GetOrbCost(); });
    return cards;
}

}  // namespace

void Newcomer::Init(PlayerController* seated) {
    player = seated;
    nextPlayTime = 0;
    StartTask(CoPlay());
}

bool Newcomer::TryPlay() {
    const double now = TimeManager::networkTime();
    if (now < nextPlayTime) return false;
    for (const std::shared_ptr<Orb>& card : AffordableCards(*player)) {
        std::vector<int> lanes;
        for (const Ref<LaneController>& lane : LaneManager::instance()->laneControllers) {
            if (card->IsOrbAllowed(lane->laneID)) lanes.push_back(lane->laneID);
        }
        // A card that no lane takes gives way to the next in order.
        if (lanes.empty()) continue;
        const int laneID = lanes[Random::Range(0, static_cast<int>(lanes.size()))];
        InterfaceIngame::ActivateOrb(*player, card->handIndex, card->orbType(), card->orbID(),
                                     laneID);
        // Only a played card starts a pause; with none to play, the next frame tries again. Played
        // at 40 with 4.5 drawn, the next may go at 44.5.
        nextPlayTime = now + Random::Range(shortestPause, longestPause);
        return true;
    }
    return false;
}

Task Newcomer::CoPlay() {
    for (;;) {
        const Ref<GameSceneController> session = GameSceneController::instance();
        if (session && session->isInSession && !session->isGameEnded) TryPlay();
        co_await NextFrame();
    }
}

void SeatNewcomer() {
    const Ref<PlayerController> player = PlayerManager::GetLocalPlayer();
    player->gameObject()->AddComponent<Newcomer>()->Init(player.get());
}

}  // namespace gorath::drive
