#include "battle/presentation/scenery/heroes/GorathManager.h"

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

}  // namespace

GORATH_REGISTER(GorathManager);

void GorathManager::Init() {
    localGorath = SceneryController::instance()->localGorath;
    remoteGorath = SceneryController::instance()->remoteGorath;
    for (const PlayerController* player : PlayerManager::instance()->playerList) {
        GetGorath(*player)->Init(player->settings);
    }
    StartTask(WaitForInitDone());
}

Task GorathManager::WaitForInitDone() {
    do {
        co_await NextFrame();
    } while (!IsDressed(*localGorath) || !IsDressed(*remoteGorath));
    // A skin reports to its hero a frame after it is on.
    co_await NextFrame();
    InitDone();
}

Ref<GorathController> GorathManager::GetGorath(const PlayerController& player) const {
    return player.isLocalPlayer() ? localGorath : remoteGorath;
}

void GorathManager::OnStartGame() {
    localGorath->OnStartGame();
    remoteGorath->OnStartGame();
}

void GorathManager::ShowWinLoseAnimations(int winnerID) {
    const Ref<PlayerController> winner = PlayerManager::GetPlayer(winnerID);
    // A match can end before the heroes are given to the manager; a hero that is still loading
    // drops the request by itself.
    if (!winner || !localGorath || !remoteGorath) return;
    GetGorath(*winner)->TriggerAnimation(GorathState::Win);
    GetGorath(*PlayerManager::GetOppositePlayer(winner))->TriggerAnimation(GorathState::Lose);
}

}  // namespace gorath
