#pragma once

#include <vector>

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

class SkinnedTrailController;

/// The vampire's drain: a burst on him, and a beam to each unit that it reaches.
class FXVampireAbilityController : public AbilityVFXController {
public:
    /// Switches every beam's renderer.
    void ToggleTrails(bool on);

private:
    void Awake() override;
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    std::vector<Ref<SkinnedTrailController>> trails;
};

}  // namespace gorath
