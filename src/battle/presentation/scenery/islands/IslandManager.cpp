/*
 * Looks up the island that belongs to a player and divides the crack visuals between the two
 * islands. Init reaches through each island's animation controller, so both islands must have
 * loaded before it runs.
 */
#include "battle/presentation/scenery/islands/IslandManager.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/presentation/scenery/islands/IslandAnimationController.h"
#include "battle/presentation/scenery/islands/IslandController.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(IslandManager);

void IslandManager::Describe(Fields<IslandManager>& fields) {
    fields.Base<Component>();
    fields.Add("localIsland", &IslandManager::localIsland);
    fields.Add("remoteIsland", &IslandManager::remoteIsland);
    fields.Add("laneGlows", &IslandManager::laneGlows);
}

void IslandManager::Init() {
    PrepareDamageStatesForMirrorMatch();
}

// Runs for every match, without comparing heroes. Indices move from one set to the other until
// both hold two, so no crack is taken from both islands. If 1 and then 3 are drawn, the remote
// island loses 1 and 3 and the local one loses 0 and 2.
void IslandManager::PrepareDamageStatesForMirrorMatch() {
    std::vector<int> localSet{0, 1, 2, 3};
    std::vector<int> remoteSet;
    while (remoteSet.size() < localSet.size()) {
        // The range follows the shrinking set, because the drawn position must be a real element
        // to be read and erased.
        const auto drawn = localSet.begin() + Random::Range(0, static_cast<int>(localSet.size()));
        remoteSet.push_back(*drawn);
        localSet.erase(drawn);
    }
    localIsland->animationController->InitializeCrackVisuals(localSet);
    remoteIsland->animationController->InitializeCrackVisuals(remoteSet);
}

Ref<IslandController> IslandManager::GetIsland(const PlayerController& player) const {
    return player.isLocalPlayer() ? localIsland : remoteIsland;
}

Ref<IslandController> IslandManager::GetIsland(int playerID) const {
    return GetIsland(*PlayerManager::GetPlayer(playerID));
}

void IslandManager::TriggerGameOverExplosions(const PlayerController& loser) const {
    GetIsland(loser)->animationController->ShowGameOverExplosions();
}

}  // namespace gorath
