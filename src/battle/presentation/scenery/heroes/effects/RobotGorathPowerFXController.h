#pragma once

#include <map>
#include <vector>

#include "base/math/Vector3.h"
#include "battle/presentation/scenery/heroes/effects/GorathPowerFXController.h"

namespace gorath {

class Animator;
class LaneLaserController;
class LineRenderer;
class ParticleSystem;
class Renderer;
class Rotate;
class SMBRobotGorathPower;

/// The robot's power: a beam from its lens to the laser that sweeps the lanes. The robot's clip
/// switches it on and off, and it shows only while there is a laser to aim at.
class RobotGorathPowerFXController : public GorathPowerFXController {
public:
    static void Describe(Fields<RobotGorathPowerFXController>& fields);

    void EnableLaser();
    void DisableLaser();
    void ShowSparks();
    void ShowSmoke();

private:
    void Start() override;
    void LateUpdate() override;
    void SwitchMotion(bool on);
    void ToggleRenderers(bool on);
    void TweenScales(bool toFull, float seconds);
    void AimAt(const LaneLaserController& laser);

    Ref<LineRenderer> laserBody;
    Ref<Renderer> twirl1;
    Ref<Renderer> flareHead;
    Ref<Renderer> flareTarget;
    /// Follows `boneTarget`, where the beam starts.
    Ref<Transform> mainParent;
    Ref<Transform> boneTarget;
    Ref<ParticleSystem> debrisParticles;
    Ref<ParticleSystem> sparksHead;
    Ref<ParticleSystem> smokeHead;
    Ref<Animator> robotMainAnimator;

    /// The beam, the twirl and the two flares, those that there are.
    std::vector<Ref<Renderer>> allRenderers;
    /// Each part's scale as it was made.
    std::map<const Renderer*, Vector3> scaleInfos;
    std::vector<Ref<Rotate>> rotators;
    std::vector<Ref<Animator>> anims;
    float debrisStartScale = 1;
    /// Not used: the parts grow and shrink in the times given where they do.
    float scaleUp = 0.05f;
    float scaleDown = 0.05f;
    /// The laser that the beam meets, while it is on.
    Ref<LaneLaserController> laneLaser;
    Ref<SMBRobotGorathPower> smbGorathPower;
    bool isDebrisFlying = false;
};

}  // namespace gorath
