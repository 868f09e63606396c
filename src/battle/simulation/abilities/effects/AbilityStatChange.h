#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "battle/simulation/stats/AmountPicker.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Changes a stat of the owner for good, or with an aura that of the units around it. Health
/// changes once, at once.
class AbilityStatChange : public AbilityEffect {
public:
    static void Describe(Fields<AbilityStatChange>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    DestructibleStatType stat = DestructibleStatType::Health;
    AmountPicker amount;
    PlayerTargetType aura = PlayerTargetType::None;
    LaneTargetType auraLaneTarget = LaneTargetType::Targeted;
    bool onlyTargetUnitsInFront = false;
    bool ignoreSelf = false;
    /// The owner gains the health that its aura changes.
    bool steal = false;
    StatBlendMode blendMode = StatBlendMode::Multiply;
    bool cacheStatChange = false;
    bool enableVisualEffect = true;

private:
    void ChangeHealthInAura(UnitController& owner) const;
};

}  // namespace gorath
