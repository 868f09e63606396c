#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The bones that fly apart when a skeleton falls, and gather again.
class FXSkeletonAbilityController : public AbilityVFXController {
public:
    /// The preview hook.
    using AbilityVFXController::Test;
    static void Describe(Fields<FXSkeletonAbilityController>& fields);

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    Ref<Transform> boneGrp;
};

}  // namespace gorath
