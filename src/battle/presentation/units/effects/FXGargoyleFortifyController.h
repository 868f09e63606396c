#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The ring of stone round a perched gargoyle, which lasts as long as the gargoyle.
class FXGargoyleFortifyController : public AbilityVFXController {
public:
    static void Describe(Fields<FXGargoyleFortifyController>& fields);

    void ResetPoolable() override;

protected:
    /// The first-frame step: after the base's, the start delay's wait is made, once.
    void Start() override;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
    void OnOwnerRemove();

    float startDelay = 0.15f;
    TaskWait startWait = Seconds(startDelay);
};

}  // namespace gorath
