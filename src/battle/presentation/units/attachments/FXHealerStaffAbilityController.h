#pragma once

#include "battle/presentation/units/attachments/ChargingStaff.h"

namespace gorath {

/// The healer's staff, which flares when her clip says so.
class FXHealerStaffAbilityController : public ChargingStaff {
public:
    static void Describe(Fields<FXHealerStaffAbilityController>& fields);

    void PlayReleaseAnimation();
};

}  // namespace gorath
