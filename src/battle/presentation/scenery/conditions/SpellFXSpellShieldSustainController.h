#pragma once

#include "battle/presentation/scenery/conditions/ISustainVFXController.h"

namespace gorath {

/// The bubble that keeps spells off a unit.
class SpellFXSpellShieldSustainController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXSpellShieldSustainController>& fields);

    void Activate(UnitController& unit) override;
    void Deactivate() override;
    /// The bubble has stopped a spell: a ripple runs over it.
    void TriggerConditionEffect(int effectIndex) override;
    void ResetPoolable() override;
    /// A preview of the bubble on no unit.
    void DebugInit();

private:
    Task Ripple();

    Ref<Renderer> impactEffectRenderer;
    Renderers disableOnLowend;
    bool isLowend = false;
};

}  // namespace gorath
