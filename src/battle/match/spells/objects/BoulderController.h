#pragma once

#include <vector>

#include "battle/match/spells/objects/SpellObjectController.h"
#include "battle/simulation/units/UnitLife.h"
#include "engine/scene/Task.h"

namespace gorath {

class BoulderModelController;

/// Rolls down a lane over the units in it, until it reaches the village or meets another boulder.
class BoulderController : public SpellObjectController {
public:
    void Init(PlayerController& spellCaster, LaneController& startLane,
              const UnitSpellData& spell) override;
    bool ManualUpdate() override;

private:
    void Awake() override;
    void OnTriggerEnter(BoxCollider& other) override;

    float StepLength() const;
    int VillageDamage() const;
    void Explode();
    Task CoCheckTargets();
    bool MayStrike(const UnitController& unit) const;

    Ref<BoulderModelController> modelController;
    /// Touched, and not yet struck.
    std::vector<UnitLife> targetList;
};

}  // namespace gorath
