#include "battle/presentation/scenery/heroes/effects/RobotGorathPowerFXController.h"

#include "base/reflect/Fields.h"
#include "battle/match/spells/SpellManager.h"
#include "battle/match/spells/objects/LaneLaserController.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/effects/SMBRobotGorathPower.h"
#include "battle/presentation/scenery/render/Rotate.h"
#include "battle/simulation/lanes/LaneController.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace gorath {

GORATH_REGISTER(RobotGorathPowerFXController);

void RobotGorathPowerFXController::Describe(Fields<RobotGorathPowerFXController>& fields) {
    fields.Base<GorathPowerFXController>();
    fields.Add("laserBody", &RobotGorathPowerFXController::laserBody);
    fields.Add("twirl1", &RobotGorathPowerFXController::twirl1);
    fields.Add("flareHead", &RobotGorathPowerFXController::flareHead);
    fields.Add("flareTarget", &RobotGorathPowerFXController::flareTarget);
    fields.Add("mainParent", &RobotGorathPowerFXController::mainParent);
    fields.Add("boneTarget", &RobotGorathPowerFXController::boneTarget);
    fields.Add("debrisParticles", &RobotGorathPowerFXController::debrisParticles);
    fields.Add("sparksHead", &RobotGorathPowerFXController::sparksHead);
    fields.Add("smokeHead", &RobotGorathPowerFXController::smokeHead);
    fields.Add("robotMainAnimator", &RobotGorathPowerFXController::robotMainAnimator);
}

void RobotGorathPowerFXController::Start() {
    for (const Ref<Renderer>& part : {Ref<Renderer>(laserBody), twirl1, flareHead, flareTarget}) {
        if (part) parts.push_back({part, part->transform()->localScale()});
    }
    flareScale = flareTarget->transform()->localScale();
    debrisStartScale = debrisParticles->startSize.max;
    robotMainAnimator->GetBehaviour<SMBRobotGorathPower>()->Init(*this);
    SwitchMotion(false);
    ToggleRenderers(false);
}

void RobotGorathPowerFXController::EnableLaser() {
    if (!animationController) return;
    SwitchMotion(true);
    for (const Part& part : parts) {
        part.renderer->transform()->SetLocalScale(Vector3::zero);
        Tween::On(part.renderer->transform(), 0.05f).LocalScale(part.scale);
    }
}

void RobotGorathPowerFXController::DisableLaser() {
    if (!isOn) return;
    SwitchMotion(false);
    ToggleRenderers(false);
    InGameCameraController::instance()->ResetShakePosition();
}

void RobotGorathPowerFXController::SwitchMotion(bool on) {
    isOn = on;
    for (const Part& part : parts) {
        if (const auto spin = part.renderer->GetComponent<Rotate>()) spin->SetEnabled(on);
        if (const auto pulse = part.renderer->GetComponent<Animator>()) pulse->SetEnabled(on);
    }
}

void RobotGorathPowerFXController::ToggleRenderers(bool on) {
    for (const Part& part : parts) part.renderer->SetEnabled(on);
    if (on) {
        debrisParticles->Play();
    } else {
        debrisParticles->Stop();
    }
}

void RobotGorathPowerFXController::LateUpdate() {
    if (!isOn) return;
    // Looked up anew, since the clip and the spell's call may come in either order.
    const Ref<LaneLaserController> laser =
        SpellManager::instance()->GetSpellObject<LaneLaserController>(
            animationController->settings.playerID);
    const bool isBurning = laser && laser->delayIsOver;
    ToggleRenderers(isBurning);
    if (isBurning) AimAt(*laser);
}

void RobotGorathPowerFXController::AimAt(const LaneLaserController& laser) {
    const Vector3 spot = laser.transform()->position();
    const float laneScale = laser.lane->GetLogicalScaleFactor();
    mainParent->SetPosition(boneTarget->position());
    mainParent->SetRotation(boneTarget->rotation());
    laserBody->SetPosition(0, boneTarget->position());
    laserBody->SetPosition(1, spot + Vector3::up * 0.4f);
    // The flare is a sprite that faces the camera and spins about its own roll, so it is neither
    // laid flat nor taken from its parent: it is put where the beam ends in every frame, and a
    // turn onto its side would lock its spin.
    flareTarget->transform()->SetPosition(spot + Vector3::up * 0.1f);
    flareTarget->transform()->SetLocalScale(flareScale * (laneScale * 0.3f));
    // Its cone already throws upwards, as every emitter's does, so it keeps its own turn.
    debrisParticles->transform()->SetPosition(flareTarget->transform()->position());
    debrisParticles->startSize = debrisStartScale * laneScale;
    InGameCameraController::instance()->ManualShake(0.05f);
}

void RobotGorathPowerFXController::ShowSparks() {
    sparksHead->Play();
}

void RobotGorathPowerFXController::ShowSmoke() {
    smokeHead->Play();
}

}  // namespace gorath
