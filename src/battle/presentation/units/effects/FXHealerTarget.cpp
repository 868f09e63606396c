/*
 * Hangs a glow on its owner, sized for the lane, and plays it after a short delay.
 */
#include "battle/presentation/units/effects/FXHealerTarget.h"

#include "base/math/Quaternion.h"
#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXHealerTarget);

void FXHealerTarget::Describe(Fields<FXHealerTarget>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("delay", &FXHealerTarget::delay);
}

Task FXHealerTarget::Show(UnitList, const UnitAbility*) {
    AttachTo(owner->transform());
    ScaleToLane(*owner->lane());
    // Upright in the world, whichever way its unit stands.
    transform()->SetRotation(Quaternion::identity);
    // The glow is already attached here, so it follows its unit through the wait. With the default
    // of 0.18 it goes back to the pool after about 2.18 seconds.
    co_await Seconds(delay);
    Play();
    co_await ReturnAfter(2);
}

}  // namespace gorath
