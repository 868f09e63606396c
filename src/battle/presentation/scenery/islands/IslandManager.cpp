#include "battle/presentation/scenery/islands/IslandManager.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/islands/IslandController.h"

namespace gorath {

GORATH_REGISTER(IslandManager);

void IslandManager::Describe(Fields<IslandManager>& fields) {
    fields.Base<Component>();
    fields.Add("localIsland", &IslandManager::localIsland);
    fields.Add("remoteIsland", &IslandManager::remoteIsland);
    fields.Add("laneGlows", &IslandManager::laneGlows);
}

Ref<IslandController> IslandManager::GetIsland(const PlayerController& player) const {
    return player.isLocalPlayer() ? localIsland : remoteIsland;
}

}  // namespace gorath
