#pragma once

#include <vector>

#include "foundation/pools/Poolable.h"

namespace gorath {

class Animator;
class PlayerController;
class Renderer;

/// An overcharge striking the village at the far end of a lane. It returns to its pool by itself.
class OverchargeImpactFX : public Poolable {
public:
    static void Describe(Fields<OverchargeImpactFX>& fields);

    void Init(int lane, PlayerController& attacker);
    void ResetPoolable() override;
    /// Sizes the strike to its lane.
    void ScaleToLane();
    /// Shows the strike where its lane's far village stands.
    void Show();
    void Hide();

private:
    void Awake() override;
    void Start() override;

    Task CoStrike();
    void Toggle(bool on);

    std::vector<Ref<Renderer>> renderers;
    Ref<Animator> anim;
    Ref<PlayerController> owner;
    int laneID = 0;
};

}  // namespace gorath
