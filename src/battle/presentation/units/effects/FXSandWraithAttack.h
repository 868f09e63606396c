#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// Has the sand wraith cut in passing. It never stops to attack, so no state would play the clip.
class FXSandWraithAttack : public AbilityVFXController {
public:
    static void Describe(Fields<FXSandWraithAttack>& fields);

private:
    /// Makes the wait of `duration`, once.
    void Awake() override;
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    float duration = 0.2f;
    TaskWait waitTime = Seconds(duration);
};

}  // namespace gorath
