#pragma once

#include <vector>

#include "base/math/Curve.h"
#include "base/math/Vector3.h"
#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

class TrailRenderer;

/// The star that the wizard throws at the enemy village. It lands as the ability takes effect.
class FXWizardAbilityController : public AbilityVFXController {
public:
    static void Describe(Fields<FXWizardAbilityController>& fields);

    void ResetPoolable() override;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
    std::vector<Vector3> PlanPath() const;
    Task Roll(float flightTime);

    Ref<GameObject> projectile;
    Ref<TrailRenderer> trail;
    /// Children that shape the start of the flight; at least one.
    std::vector<Ref<Transform>> pathPoints;
    /// The bolt's roll over the flight, in steps of 20 degrees.
    Curve rotationCurve;
};

}  // namespace gorath
