#include "battle/presentation/scenery/heroes/GorathManager.h"

#include <string>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/presentation/scenery/heroes/GorathController.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "battle/presentation/scenery/heroes/GorathState.h"
#include "battle/presentation/scenery/islands/SceneryController.h"

namespace gorath {
namespace {

bool IsDressed(const GorathController& hero) {
    return hero.skinController && hero.skinController->isInited();
}

/// Dressed, or done with a load that found no model: the match does not wait for a figure that
/// will never come. A hero that the scene lacks is not waited for either.
bool IsSettled(const Ref<GorathController>& hero) {
    return !hero || IsDressed(*hero) || (hero->isLoadDone && !hero->skinController);
}

}  // namespace

GORATH_REGISTER(GorathManager);

void GorathManager::Init() {
    localGorath = SceneryController::instance()->localGorath;
    remoteGorath = SceneryController::instance()->remoteGorath;
    for (const PlayerController* player : PlayerManager::instance()->playerList) {
        if (const Ref<GorathController> hero = GetGorath(*player)) {
            hero->Init(player->settings);
        } else {
            Log::Error("The battle scene has no hero for player " +
                       std::to_string(player->playerID()));
        }
    }
    StartTask(WaitForInitDone());
}

Task GorathManager::WaitForInitDone() {
    do {
        co_await NextFrame();
    } while (!IsSettled(localGorath) || !IsSettled(remoteGorath));
    // A skin reports to its hero a frame after it is on.
    co_await NextFrame();
    InitDone();
}

Ref<GorathController> GorathManager::GetGorath(const PlayerController& player) const {
    return player.isLocalPlayer() ? localGorath : remoteGorath;
}

void GorathManager::OnStartGame() {
    if (localGorath) localGorath->OnStartGame();
    if (remoteGorath) remoteGorath->OnStartGame();
}

void GorathManager::ShowWinLoseAnimations(int winnerID) {
    const Ref<PlayerController> winner = PlayerManager::GetPlayer(winnerID);
    // A match can end before the heroes are given to the manager; a hero that is still loading
    // drops the request by itself.
    if (!winner) return;
    if (const auto hero = GetGorath(*winner)) hero->TriggerAnimation(GorathState::Win);
    const Ref<PlayerController> loser = PlayerManager::GetOppositePlayer(winner);
    if (const auto hero = loser ? GetGorath(*loser) : nullptr) {
        hero->TriggerAnimation(GorathState::Lose);
    }
}

}  // namespace gorath
