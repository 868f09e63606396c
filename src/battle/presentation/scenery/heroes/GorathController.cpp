/*
 * Brings one battle hero to life in steps: the model is created under this object, its controllers
 * are looked up, it is placed, then dressed. The animation and voice controllers are set up only
 * when the skin controller calls back, so they depend on the skin being on.
 */
#include "battle/presentation/scenery/heroes/GorathController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/figures/HeroPack.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/GorathModelController.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/GorathAudioController.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {

GORATH_REGISTER(GorathController);

void GorathController::Init(const PlayerGameSettings& settings) {
    mySettings = settings;
    StartTask(CoLoad());
}

Task GorathController::CoLoad() {
    // Without its model the hero stands empty, and the states asked of it go unseen.
    // The look-up logs an unknown hero.
    if (InterfaceStaticData::GetGorathData(mySettings.gorathID) &&
        HeroPack::Of(mySettings.gorathID).CreateHero(*transform())) {
        // The look-up searches the children, so it can find nothing until the model has been
        // created.
        CacheControllers();
        modelController->Init(mySettings);
        skinController->Init(*this, [this] { PostSkinLoadInit(); });
    }
    co_await NextFrame();
    TriggerAnimation(GorathState::Idle);
    // Set after a failed load too: `GorathManager` stops waiting for a hero that has ended its
    // load without a skin controller.
    isLoadDone = true;
}

void GorathController::CacheControllers() {
    modelController = GetComponentInChildren<GorathModelController>();
    skinController = GetComponentInChildren<GorathSkinController>();
    animationController = GetComponentInChildren<GorathAnimationController>();
}

void GorathController::PostSkinLoadInit() {
    animationController->Init(*this);
    audioController = GetComponentInChildren<GorathAudioController>();
    if (audioController) audioController->Init(mySettings);
}

void GorathController::OnStartGame() {
    if (animationController) animationController->OnStartGame();
}

// The state is noted even with no model to show it, but the request is not repeated once one
// arrives.
void GorathController::TriggerAnimation(GorathState newState) {
    state = newState;
    if (animationController) animationController->TriggerAnimationState(newState);
}

}  // namespace gorath
