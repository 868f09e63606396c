#pragma once

#include <vector>

#include "battle/presentation/units/attachments/GenericUnitVisual.h"
#include "engine/animation/AnimatorId.h"

namespace gorath {

class Animator;
class Renderer;

/// Base of a staff that glows ever brighter while its unit's timed ability charges.
class ChargingStaff : public GenericUnitVisual {
public:
    static void Describe(Fields<ChargingStaff>& fields);

    void Activate(UnitController& unit) override;
    /// Stops listening for its unit's removal.
    void UnSubscribe();

protected:
    /// Called in each frame while the staff is live, with its unit's charge from 0 to 1.
    virtual void ShowCharge(float charge);
    /// The staff's animator: `anim` on the healer's staff, `chargeAnim` on the wizard's.
    virtual Animator& staffAnimator() const = 0;
    virtual void ToggleAnimator(bool toggle);
    /// Plays a state, and leaves off following the charge for that long.
    void Release(AnimatorId state, float seconds);
    /// Ends the release after `duration`.
    void FlipBool(float duration);
    /// Read from the pending end of the release rather than kept as a flag that each release flips
    /// back later: two releases close together would flip it twice, and leave the staff deaf to its
    /// charge until the next one.
    bool isReleasePlaying() const { return HasPendingCall(); }

    /// While it follows its unit.
    bool isLive = false;
    /// The last charge that it showed, from 0 to 1.
    float glowT = 0;

private:
    void Awake() override;
    void Update() override;
    /// Stops listening, and so stays live until it is activated again.
    void OnDisable() override { UnSubscribe(); }
    void OnUnitRemove();

    std::vector<Ref<Renderer>> rends;
    Ref<UnitController> unitController;
};

}  // namespace gorath
