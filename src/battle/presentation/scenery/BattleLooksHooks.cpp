// Fills in the simulation's hooks to the camera and the heroes.
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/heroes/GorathController.h"
#include "battle/presentation/scenery/heroes/GorathManager.h"
#include "battle/simulation/BattleLooks.h"

namespace gorath {
namespace {

[[maybe_unused]] const bool installed = [] {
    BattleLooks::shakeCamera = [](float amount, float time) {
        InGameCameraController::instance()->Shake(amount, time, 0);
    };
    BattleLooks::animateGorath = [](const PlayerController& player, GorathState state) {
        GorathManager::instance()->GetGorath(player)->TriggerAnimation(state);
    };
    return true;
}();

}  // namespace
}  // namespace gorath
