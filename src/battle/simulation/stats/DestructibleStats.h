#pragma once

#include <vector>

#include "base/Ref.h"
#include "battle/simulation/stats/DestructibleStatsEntity.h"
#include "engine/scene/Component.h"

namespace gorath {

class DestructibleConditionController;
class IDestructibleController;

/// The stat block of a unit or a tower. Values are worked out at each read, so a condition that
/// comes or goes shows at once.
class DestructibleStats : public Component {
public:
    /// Takes the owner and fills `entities`.
    virtual void Init(IDestructibleController& destructible) = 0;

    /// 0 for a stat that the owner lacks.
    float GetStatValue(DestructibleStatType statType, bool ignoreConditions = false) const;

    /// The base values.
    std::vector<DestructibleStatsEntity> entities;

protected:
    /// By default only the owner's own conditions count.
    virtual float ApplyConditions(const DestructibleStatsEntity& entity) const;

    Ref<DestructibleConditionController> conditionController;

private:
    void Awake() override;
};

}  // namespace gorath
