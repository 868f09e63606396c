#pragma once

#include "battle/presentation/units/attachments/ChargingStaff.h"
#include "engine/animation/Animator.h"

namespace gorath {

/// The healer's staff, which flares when her clip says so.
class FXHealerStaffAbilityController : public ChargingStaff {
public:
    static void Describe(Fields<FXHealerStaffAbilityController>& fields);

    void PlayReleaseAnimation();

private:
    Animator& staffAnimator() const override { return *anim; }

    Ref<Animator> anim;
};

}  // namespace gorath
