/*
 * Shows a storm that is instantiated once and then switched on and off. `Start` makes it, stores
 * what the later calls need and hides it; `Show` mirrors it for the local player, sets off the
 * island's own animation, plays the storm and starts the wait that ends in `Stop`. `Init` and
 * `Start` must both have run before `Show`, which uses the hero's settings and the instance
 * unchecked.
 */
#include "battle/presentation/scenery/heroes/effects/GenieGorathPowerFXController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/islands/IslandAnimationController.h"
#include "battle/presentation/scenery/islands/IslandController.h"
#include "battle/presentation/scenery/islands/IslandManager.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(GenieGorathPowerFXController);

void GenieGorathPowerFXController::Describe(Fields<GenieGorathPowerFXController>& fields) {
    fields.Base<GorathPowerFXController>();
    fields.Add("fxPrefab", &GenieGorathPowerFXController::fxPrefab);
    fields.Add("dur", &GenieGorathPowerFXController::dur);
}

void GenieGorathPowerFXController::Start() {
    // Not before now, when the hero has been placed and mirrored.
    fx = Instantiate(fxPrefab, Vector3::zero, Quaternion::Euler({0, 180, 0}))->transform();
    fx->SetParent(transform());
    // Read after `SetParent`, because `Show` writes it back as a scale relative to this same
    // parent.
    remoteScale = fx->localScale();
    allRenderers = fx->GetComponentsInChildren<Renderer>(true);
    anim = fx->GetComponent<Animator>();
    waitTime = Seconds(dur);
    // Comes last, since it needs the animator and the renderer list gathered above.
    Stop();
}

void GenieGorathPowerFXController::Show() {
    const PlayerGameSettings& player = animationController->settings;
    // Negates the stored scale and not the current one, so a repeated `Show` does not flip it
    // back: a stored x of 1 gives -1 each time.
    if (player.isLocalPlayer()) fx->SetLocalScale({-remoteScale.x, remoteScale.y, remoteScale.z});
    IslandManager::instance()
        ->GetIsland(player.playerID)
        ->animationController->TriggerGorathPowerAnimation();
    ToggleRenderers(true);
    SwitchAnimator(anim, true);
    anim->Play("impact", 0.05f);
    StartTask(StopAfterWait());
}

Task GenieGorathPowerFXController::StopAfterWait() {
    co_await waitTime;
    Stop();
}

// Replaces the base version and sends no "stop" trigger: the storm is cut off at once.
void GenieGorathPowerFXController::Stop() {
    SwitchAnimator(anim, false);
    ToggleRenderers(false);
}

void GenieGorathPowerFXController::ToggleRenderers(bool on) {
    for (Renderer* renderer : allRenderers) renderer->SetEnabled(on);
}

}  // namespace gorath
