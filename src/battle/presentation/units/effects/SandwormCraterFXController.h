#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The crater that a sandworm leaves wherever it surfaces.
class SandwormCraterFXController : public AbilityVFXController {
public:
    static void Describe(Fields<SandwormCraterFXController>& fields);

private:
    /// Finds its animator and switches it off, and makes the wait of `duration`.
    void Awake() override;
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    float duration = 7;
    TaskWait durationWait = Seconds(duration);
};

}  // namespace gorath
