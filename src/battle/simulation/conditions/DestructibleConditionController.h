#pragma once

#include "battle/simulation/conditions/ConditionController.h"

namespace gorath {

class IDestructibleController;
class UnitManager;

/// The conditions of a unit or a tower. Its lookups also see the auras of the units in play.
class DestructibleConditionController : public ConditionController {
public:
    void Init(IDestructibleController& destructible);

    /// The carrier.
    Ref<IDestructibleController> destructibleController;

private:
    const DestructibleCondition* FindAura(ConditionKind kind) const override;
    std::vector<DestructibleCondition*> FindAuras(ConditionKind kind) const override;
    void OnAurasChanged() override;

    Ref<UnitManager> unitManager;
};

}  // namespace gorath
