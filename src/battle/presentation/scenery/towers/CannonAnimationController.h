#pragma once

#include <memory>
#include <vector>

#include "base/math/Curve.h"
#include "base/math/Quaternion.h"
#include "battle/simulation/cannons/CannonLooks.h"
#include "engine/scene/Component.h"

namespace gorath {

class Animator;
class CannonController;
class CannonTrailController;
class ClipPlayer;
class Material;
class Renderer;
class UnitController;

template <class T>
class TweenOf;

/// Shows a tower's state: the gun leans for its owner, and the glow at its foot fills as it leans.
class CannonAnimationController : public Component, public CannonLooks {
public:
    static void Describe(Fields<CannonAnimationController>& fields);

    void Init(CannonController& cannon, Renderer* glow) override;

    /// Turns toward the unit's side in `time` seconds, from where the present owner has it.
    void ShowCapturing(float time, UnitController& capturingUnit) override;
    /// Turns the gun, but leaves the glow to `HardSetFullGlow`.
    void SetOwner(bool isLocalPlayer, bool isSpell) override;
    void HardSetFullGlow(bool isLocal) override;
    /// Rights the gun after a moment, unless the tower has an owner again by then.
    void ShowNeutralized() override;
    void ShowAttack() override;

    void StartOverCharge() override;
    void CancelOverCharge() override;
    void CancelMuzzleFlash();
    void ToggleChargeRenderers(bool on);
    void DebugSetOwner();

    /// `start` to `end` as far as `curve` has come at `value`.
    static float FloatRot(float start, float end, float value, const Curve& curve);
    /// Turns `transform` about z from where it stands to `end` degrees along `curve`.
    Task RotateZValue(Ref<Transform> transform, Curve curve, float duration, float end);

private:
    void Awake() override;
    void Start() override;

    Quaternion Tilted(float degrees) const;
    TweenOf<Transform> Turn(Transform& pivot, float degrees, float seconds) const;
    void StopTurning();
    void UpdateGlow();
    void SetGlow(bool isLocal, float share);
    Task CoNeutralize();
    Task CoMuzzleFlash();
    void EndMuzzleFlash();

    Ref<Transform> towerPivot;
    Ref<Transform> boltPivot;
    Curve easingCurveNormal;
    Curve easingCurveFromNeutral;
    float duration = 1.25f;

    Ref<Animator> glowAnim;
    std::shared_ptr<Material> localMat;
    std::shared_ptr<Material> remoteMat;
    /// The horizontal offset of the glow's texture when it is full.
    float fullGlow = 0.55f;

    Ref<ClipPlayer> cannonAnim;
    Ref<Animator> _muzzleFlashAnim;
    Ref<GameObject> _muzzleFlashGO;
    Ref<Animator> overchargeAnim;
    std::vector<Ref<Renderer>> overChargeRenderers;

    Ref<CannonController> cannonController;
    Ref<CannonTrailController> cannonTrailController;
    Ref<Renderer> glowRenderer;
    std::shared_ptr<Material> dirtyLocalMat;
    std::shared_ptr<Material> dirtyRemoteMat;
    TaskHandle coroutineNeutralize;
    TaskHandle _muzzleFlashRoutine;
};

}  // namespace gorath
