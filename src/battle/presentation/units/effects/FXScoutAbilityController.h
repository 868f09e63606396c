#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The swoosh of the scout's thorn, at the moment when its blow lands.
class FXScoutAbilityController : public AbilityVFXController {
public:
    static void Describe(Fields<FXScoutAbilityController>& fields);

    void ResetPoolable() override;
    /// The swoosh itself, for a second.
    void Activate();
    /// Puts everything away and goes back to the pool.
    void Deactivate();

private:
    void Awake() override;
    void Start() override;
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    /// Optional; shown only during the swoosh.
    Ref<GameObject> _effectGO;
};

}  // namespace gorath
