#pragma once

#include <vector>

#include "battle/presentation/scenery/conditions/VFXController.h"
#include "battle/simulation/units/UnitList.h"

namespace gorath {

class AbilityVFXController;
struct UnitAbility;

/// Shows a unit's conditions, its abilities and its changes of lane.
class UnitVFXController : public VFXController {
public:
    using VFXController::Init;
    /// Once for the pooled object; the bindings serve all its lives.
    void Init(UnitController& unit) override;
    void CreateVFXConditions() override;
    void ManualUpdate();
    /// Leaves nothing of this life for the next.
    void OnUnitRemove();

    void TriggerAbilityVFX(const UnitAbility& unitAbility, UnitController& owner,
                           const UnitList& targets);
    /// Called by an ability's effect as it goes back to its pool.
    void UnregisterAbilityEffect(AbilityVFXController* vfx);
    /// The unit is being taken from its lane, or has arrived on another.
    void ShrinkAndGrow(bool goingIn);
    void ActivateSpellShieldImpactVFX();

private:
    void Show(ISustainVFXController& effect, PlayerController* sender) override;

    std::vector<Ref<AbilityVFXController>> activeAbilityEffects;
};

}  // namespace gorath
