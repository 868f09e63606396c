#include "battle/presentation/scenery/towers/OverchargeFXController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

constexpr float effectSeconds = 6.8f;
/// The share of the clip after which the charge has been let loose.
constexpr float dischargePoint = 0.73f;

}  // namespace

GORATH_REGISTER(OverchargeFXController);

void OverchargeFXController::Describe(Fields<OverchargeFXController>& fields) {
    fields.Base<Component>();
    fields.Add("anim", &OverchargeFXController::anim);
    fields.Add("materialPairs", &OverchargeFXController::materialPairs);
    fields.Add("localPlayerInt", &OverchargeFXController::localPlayerInt);
    fields.Add("remotePlayerInt", &OverchargeFXController::remotePlayerInt);
    fields.Add("fizzleRenderer", &OverchargeFXController::fizzleRenderer);
    fields.Add("fizzleDuration", &OverchargeFXController::fizzleDuration);
    fields.Add("fizzleAlphaCurve", &OverchargeFXController::fizzleAlphaCurve);
}

void OverchargeFXController::Start() {
    SwitchAnimator(anim, false);
}

void OverchargeFXController::StartOvercharge() {
    // Stops what is left of the last overcharge, which is more than showing leaves running: the
    // pending hide of a cancelled one, or of one that started under 6.8 s ago, would otherwise
    // switch this one off part-way through its charge.
    StopAllTasks();
    SwitchAnimator(anim, true);
    const bool isLocal = CannonManager::instance()->overChargingPlayer->isLocalPlayer();
    transform()->SetLocalScale({isLocal ? 1.0f : -1.0f, 1, 1});
    for (const MaterialTexturePair& pair : materialPairs) {
        const auto& texture = pair.textures.at(isLocal ? localPlayerInt : remotePlayerInt);
        for (Renderer* renderer : pair.renderers)
            renderer->sharedMaterial()->SetMainTexture(texture);
    }
    anim->SetTrigger("start");
    StartTask(CoHide(effectSeconds));
}

void OverchargeFXController::CancelOvercharge() {
    StopAllTasks();
    StartTask(CoFizzle());
    // A hidden effect would keep the trigger for its next start, and stop at once then.
    if (anim->enabled()) anim->SetTrigger("stop");
    StartTask(CoHide(fizzleDuration));
}

void OverchargeFXController::GameEnded() {
    StopAllTasks();
    if (anim->currentState().normalizedTime < dischargePoint) {
        anim->SetTrigger("stop");
    } else {
        StartTask(CoFizzle());
    }
    StartTask(CoHide(fizzleDuration));
}

Task OverchargeFXController::CoHide(float delay) {
    co_await Seconds(delay);
    SwitchAnimator(anim, false);
}

Task OverchargeFXController::CoFizzle() {
    for (float t = 0; t < 1; t += Time::deltaTime() / fizzleDuration) {
        fizzleRenderer->sharedMaterial()->SetFloat("_Alpha", fizzleAlphaCurve.Evaluate(t));
        co_await NextFrame();
    }
    fizzleRenderer->sharedMaterial()->SetFloat("_Alpha", 0);
}

}  // namespace gorath
