#pragma once

#include <vector>

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The burst on the healer, which also hands a glow to every friend that she mends.
class FXHealerAbilityController : public AbilityVFXController {
public:
    /// The preview hook.
    using AbilityVFXController::Test;
    static void Describe(Fields<FXHealerAbilityController>& fields);
    void Remove() override { ReturnToPool(); }
    void ResetPoolable() override;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
    void DispatchTargetEffects(const UnitAbility* unitAbility);

    /// Further animators of the template, which stay off.
    std::vector<Ref<Animator>> anims;
};

}  // namespace gorath
