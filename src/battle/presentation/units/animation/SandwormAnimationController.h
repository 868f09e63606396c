#pragma once

#include <string>

#include "battle/presentation/units/animation/UnitAnimationController.h"

namespace gorath {

class GenericUnitVisual;

/// A unit that travels underground, and surfaces to swallow an enemy or to take a tower.
class SandwormAnimationController : public UnitAnimationController {
public:
    void Init(UnitController& unit) override;
    static void Describe(Fields<SandwormAnimationController>& fields);

    /// Swallows the enemies in reach, whatever the name.
    double TriggerSpecificAnimation(const std::string& clipName) override;
    void OnTargetUnitKilled() override { unitTarget = nullptr; }
    /// A victim that outlives the worm grows back.
    void Die() override;

    void ForceStopDigestAnimation();
    Task WaitAndCheckForTargetDead(Ref<UnitController> target);

private:
    void Awake() override;
    void OnRemove() override;
    void OnChangeLane();
    void TriggerNextAnimation() override;
    void PlayAttackAnimation() override {}
    void OnFreezeRemoved() override;
    void OnStatRestored(DestructibleStatType statType) override;

    void Burrow();
    void SurfaceToCapture();
    Task WatchMeals();
    void Swallow();
    Task SurfaceToEat();
    void EndMeal();
    void ShowCraterFX();
    void ShowTrail(bool on);
    bool HasPrey() const;

    /// From the swallow's start until it surfaces.
    float preAttackDelay = 0.9f;
    /// `preAttackDelay`, as it stood when the worm first woke.
    TaskWait preAttackWaitTime = Seconds(0.9f);
    TaskHandle surfacing;
    /// The last enemy that began to shrink.
    Ref<UnitController> unitTarget;
    /// The model's trail.
    Ref<GenericUnitVisual> particleVisuals;
    bool hasMeal = false;
    bool justSpawned = true;
    /// The speed of both ways of going under.
    float customSpeed = 2;
    bool wasJustCapturing = false;
    bool wasJustEating = false;
};

}  // namespace gorath
