#pragma once

#include "battle/simulation/conditions/ConditionController.h"

namespace gorath {

class IDestructibleController;
class UnitManager;

/// The conditions of a unit or a tower. Its lookups also see the auras of the units in play.
class DestructibleConditionController : public ConditionController {
public:
    void Init(IDestructibleController& destructible);

    /// Whether one of this carrier's own stat conditions of `statType` reaches `target` as an aura.
    bool HasStatAura(const IDestructibleController& target, DestructibleStatType statType) const;
    /// The amount, less 1, of the first of this carrier's own stat auras of `statType` that reaches
    /// `target`; 0 when none does.
    float GetAuraAmount(const IDestructibleController& target, DestructibleStatType statType) const;

    /// The carrier.
    Ref<IDestructibleController> destructibleController;

private:
    const DestructibleStatCondition* FindStatAura(const IDestructibleController& target,
                                                  DestructibleStatType statType) const;
    const DestructibleCondition* FindAura(ConditionKind kind) const override;
    std::vector<DestructibleCondition*> FindAuras(ConditionKind kind) const override;
    void OnAurasChanged() override;

    Ref<UnitManager> unitManager;
};

}  // namespace gorath
