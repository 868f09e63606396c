#pragma once

#include "base/Ref.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/scene/Component.h"

namespace gorath {

class UnitAbilityController;

/// On the master client, raises the triggers that come from within a unit: its periods, its health
/// thresholds and the abilities that a freeze has held back.
class UnitAbilityServerController : public Component {
public:
    void Init(UnitAbilityController& controller);
    void ManualUpdate();
    void OnHealthChange();
    /// Sends the held abilities, with the targets that the unit has now.
    void ResolveQueuedAbilities();

private:
    void SendUse(int abilityIndex, const UnitIDList& targets = {}) const;

    Ref<UnitAbilityController> abilityController;
};

}  // namespace gorath
