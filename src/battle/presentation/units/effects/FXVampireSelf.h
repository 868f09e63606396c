#pragma once

#include <vector>

#include "base/math/Vector3.h"
#include "battle/presentation/units/effects/FXVampireTarget.h"

namespace gorath {

class VampireTrailController;

/// The slash that opens a vampire's first fight, with a beam to each unit that it drains.
class FXVampireSelf : public FXVampireTarget {
public:
    static void Describe(Fields<FXVampireSelf>& fields);
    void ResetPoolable() override;
    /// Aims a beam at each unit that an entry of the ability drains.
    void DispatchTargetEffects(UnitController& owner, const UnitAbility* unitAbility);
    /// Switches every beam's object.
    void ToggleTrails(bool on);

protected:
    /// The first-frame step: after the base's, every beam is put away.
    void Start() override;

private:
    void Awake() override;
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    std::vector<Ref<VampireTrailController>> trails;
    float delay = 0.1f;
    /// In the world.
    Vector3 offSetFromSwordBone;
};

}  // namespace gorath
