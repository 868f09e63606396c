#pragma once

#include "battle/simulation/stats/DestructibleStats.h"

namespace gorath {

/// A tower's stat block. Neither its lane's conditions nor auras reach it.
class CannonStatsController : public DestructibleStats {
public:
    void Init(IDestructibleController& destructible) override;
};

}  // namespace gorath
