/*
 * Brings both islands up together and plays the moment they meet. Init starts a task that loads
 * them and sets isInited once they are ready, and OnGameInit then sends both flying. The local
 * island calls back into ShowExplosionEffect when it lands, which reveals the cannons and capture
 * glows.
 */
#include "battle/presentation/scenery/islands/SceneryController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/presentation/scenery/heroes/GorathController.h"
#include "battle/presentation/scenery/islands/IslandController.h"
#include "battle/presentation/scenery/islands/IslandImpactFX.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(SceneryController);

void SceneryController::Describe(Fields<SceneryController>& fields) {
    fields.Base<Component>();
    fields.Add("lanes", &SceneryController::lanes);
    fields.Add("laneHotspots", &SceneryController::laneHotspots);
    fields.Add("localGorath", &SceneryController::localGorath);
    fields.Add("remoteGorath", &SceneryController::remoteGorath);
    fields.Add("localIsland", &SceneryController::localIsland);
    fields.Add("remoteIsland", &SceneryController::remoteIsland);
    fields.Add("islandImpactFX", &SceneryController::islandImpactFX);
    fields.Add("captureGlows", &SceneryController::captureGlows);
}

// Both players and the game scene controller must already exist, as they are used here without a
// check.
void SceneryController::Init() {
    transform()->SetParent(GameSceneController::instance()->transform());
    StartTask(InitIslands(PlayerManager::GetLocalPlayer(), PlayerManager::GetRemotePlayer()));
}

Task SceneryController::InitIslands(Ref<PlayerController> localPlayer,
                                    Ref<PlayerController> remotePlayer) {
    localIsland->Init(*localPlayer);
    // Only the remote island is polled below, which holds only while both loads take equally many
    // frames and the local one starts first. A wait added to one island's loading alone would
    // break that.
    remoteIsland->Init(*remotePlayer);
    // Both load in the same number of frames, the local one first.
    while (!remoteIsland->isDone) co_await NextFrame();
    isInited = true;
}

// Call this only once isInited is set: outside dev mode each island uses its animation controller
// and its stored resting position, and both come from loading.
void SceneryController::OnGameInit() {
    localIsland->OnGameInit();
    remoteIsland->OnGameInit();
}

// Reached 3.5 seconds after OnGameInit, or immediately in dev mode, through the local island
// alone.
void SceneryController::ShowExplosionEffect() {
    islandImpactFX->ShowImpact();
    CannonManager::instance()->ToggleCannonVisuals(true);
    for (Renderer* glow : captureGlows) glow->SetEnabled(true);
}

void SceneryController::ShowSpawnAnticipationEffect(int laneID, bool isLocalPlayer) {
    (isLocalPlayer ? localIsland : remoteIsland)->ShowSpawnAnticipationEffect(laneID);
}

}  // namespace gorath
