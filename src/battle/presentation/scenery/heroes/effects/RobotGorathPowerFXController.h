#pragma once

#include <vector>

#include "base/math/Vector3.h"
#include "battle/presentation/scenery/heroes/effects/GorathPowerFXController.h"

namespace gorath {

class Animator;
class LaneLaserController;
class LineRenderer;
class ParticleSystem;
class Renderer;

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
    struct Part {
        Ref<Renderer> renderer;
        Vector3 scale;
    };

    void Start() override;
    void LateUpdate() override;

    void SwitchMotion(bool on);
    void ToggleRenderers(bool on);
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

    std::vector<Part> parts;
    Vector3 flareScale;
    float debrisStartScale = 1;
    bool isOn = false;
};

}  // namespace gorath
