#pragma once

#include "battle/simulation/units/UnitList.h"
#include "engine/scene/Component.h"

namespace gorath {

class AbilityVFXController;
struct UnitAbility;

/// Shows a unit's conditions and abilities.
// TODO: not built yet: the conditions.
class UnitVFXController : public Component {
public:
    void Init(UnitController& /*unit*/) {}
    void ManualUpdate() {}
    void OnUnitRemove();
    void ShrinkAndGrow(bool /*goingIn*/) {}
    void TriggerAbilityVFX(const UnitAbility& unitAbility, UnitController& owner,
                           const UnitList& targets);
    void UnregisterAbilityEffect(AbilityVFXController* vfx);
    void ActivateSpellShieldImpactVFX() {}

private:
    std::vector<Ref<AbilityVFXController>> activeAbilityEffects;
};

}  // namespace gorath
