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
        if (part) allRenderers.push_back(part);
    }
    debrisParticles->Stop();
    debrisParticles->Clear();
    debrisStartScale = debrisParticles->startSize.max;
    for (const Ref<Renderer>& part : allRenderers) {
        scaleInfos[part.get()] = part->transform()->localScale();
        if (const auto spin = part->GetComponent<Rotate>()) rotators.push_back(spin);
        if (const auto pulse = part->GetComponent<Animator>()) anims.push_back(pulse);
    }
    smbGorathPower = robotMainAnimator->GetBehaviour<SMBRobotGorathPower>();
    smbGorathPower->Init(*this);
    TweenScales(false, 0.01f);
    SwitchMotion(false);
    ToggleRenderers(false);
}

// A copy in the menus is never bound to a hero, and has neither a laser nor a battle camera; its
// clip's events and state changes leave the beam alone there.
void RobotGorathPowerFXController::EnableLaser() {
    if (!animationController) return;
    SwitchMotion(true);
    ToggleRenderers(true);
    TweenScales(true, 0.05f);
    debrisParticles->Play();
    isDebrisFlying = true;
    laneLaser = SpellManager::instance()->GetSpellObject<LaneLaserController>(
        animationController->settings.playerID);
}

void RobotGorathPowerFXController::DisableLaser() {
    if (!animationController) return;
    TweenScales(false, 0.05f);
    ToggleRenderers(false);
    SwitchMotion(false);
    laneLaser = nullptr;
    InGameCameraController::instance()->ResetShakePosition();
    debrisParticles->Stop();
    isDebrisFlying = false;
}

void RobotGorathPowerFXController::TweenScales(bool toFull, float seconds) {
    for (const Ref<Renderer>& part : allRenderers) {
        const Vector3 scale = toFull ? scaleInfos[part.get()] : Vector3::zero;
        Tween::On(part->transform(), seconds).LocalScale(scale);
    }
}

void RobotGorathPowerFXController::SwitchMotion(bool on) {
    for (const Ref<Rotate>& spin : rotators) spin->SetEnabled(on);
    for (const Ref<Animator>& pulse : anims) pulse->SetEnabled(on);
}

void RobotGorathPowerFXController::ToggleRenderers(bool on) {
    for (const Ref<Renderer>& part : allRenderers) part->SetEnabled(on);
}

void RobotGorathPowerFXController::LateUpdate() {
    if (anims.empty() || !anims.front()->enabled()) {
        if (flareTarget) flareTarget->SetEnabled(false);
        return;
    }
    // Looked up anew while the beam is on: the clip's event may come before the spell has made its
    // laser, and then the beam would stay dark for the whole power. It meets the laser once that
    // burns, not while it waits to.
    if (!laneLaser) {
        laneLaser = SpellManager::instance()->GetSpellObject<LaneLaserController>(
            animationController->settings.playerID);
    }
    const bool isBurning = laneLaser && laneLaser->delayIsOver;
    ToggleRenderers(isBurning);
    // The debris flies from where the beam meets the laser, and so only while it does; elsewhere
    // it would spray from the robot's head.
    if (isBurning != isDebrisFlying) isBurning ? debrisParticles->Play() : debrisParticles->Stop();
    isDebrisFlying = isBurning;
    if (isBurning) AimAt(*laneLaser);
}

void RobotGorathPowerFXController::AimAt(const LaneLaserController& laser) {
    const Vector3 spot = laser.transform()->position();
    const float laneScale = laser.lane->GetLogicalScaleFactor();
    mainParent->SetPosition(boneTarget->position());
    mainParent->SetRotation(boneTarget->rotation());
    laserBody->SetPosition(0, boneTarget->position());
    laserBody->SetPosition(1, spot + Vector3::up * 0.4f);
    // The flare is a sprite that faces the camera and spins about its own roll, so it is neither
    // laid flat nor taken from its parent when the beam goes on or off: it is put where the beam
    // ends in every frame, and a turn onto its side would lock its spin.
    flareTarget->transform()->SetPosition(spot + Vector3::up * 0.1f);
    flareTarget->transform()->SetLocalScale(scaleInfos[flareTarget.get()] * (laneScale * 0.3f));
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
