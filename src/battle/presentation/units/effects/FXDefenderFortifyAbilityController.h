#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The gleam on the defender's shield as he digs in.
class FXDefenderFortifyAbilityController : public AbilityVFXController {
public:
    static void Describe(Fields<FXDefenderFortifyAbilityController>& fields);

    /// Starts afresh under `target`, or else under its present parent.
    void Activate(Transform* target = nullptr);
    /// Goes back to the pool in the next frame.
    void Deactivate();
    void ResetPoolable() override;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
    Task Gleam(Ref<Transform> target);

    Ref<GameObject> _fxGameObject;
};

}  // namespace gorath
