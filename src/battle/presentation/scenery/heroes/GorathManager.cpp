#include "battle/presentation/scenery/heroes/GorathManager.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/islands/SceneryController.h"

namespace gorath {

GORATH_REGISTER(GorathManager);

Ref<GorathController> GorathManager::GetGorath(const PlayerController& player) const {
    const auto scenery = SceneryController::instance();
    return player.isLocalPlayer() ? scenery->localGorath : scenery->remoteGorath;
}

}  // namespace gorath
