#pragma once

#include <vector>

#include "foundation/pools/Poolable.h"

namespace gorath {

class Animator;
class CannonImpactFX;
class PlayerController;

/// A tower's shot striking the village at the far end of its lane. It returns to its pool by
/// itself.
class VillageImpactFX : public Poolable {
public:
    static void Describe(Fields<VillageImpactFX>& fields);

    /// The impact always comes as the shot's trail arrives, whatever the `impactDelay`.
    void Init(int laneID, PlayerController& owner, float impactDelay);
    void ResetPoolable() override;
    /// Switches every animator of the effect, and its object, on or off.
    void ToggleAnimator(bool on);

private:
    void Awake() override;
    void Start() override { ToggleAnimator(false); }

    Task CoExecute();

    Ref<CannonImpactFX> _cannonImpactFx;
    float duration = 2;

    std::vector<Ref<Animator>> _animators;
    TaskHandle _coExecute;
};

}  // namespace gorath
