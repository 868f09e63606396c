#pragma once

#include "battle/presentation/units/attachments/ChargingStaff.h"
#include "engine/animation/Animator.h"

namespace gorath {

class AlphaParameterControl;

/// The wizard's staff, which flares by itself just before it is fully charged.
class FXWizardStaffAbilityController : public ChargingStaff {
public:
    static void Describe(Fields<FXWizardStaffAbilityController>& fields);

private:
    void ShowCharge(float charge) override;
    void ToggleAnimator(bool toggle) override;
    Animator& staffAnimator() const override { return *chargeAnim; }

    Ref<Animator> chargeAnim;
    /// A second animator that the template may carry; nothing drives it.
    Ref<Animator> releaseAnim;
    /// Fades the glow by the animator's curve; optional, and enabled only while the staff glows.
    Ref<AlphaParameterControl> alphaScript;
};

}  // namespace gorath
