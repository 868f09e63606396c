#pragma once

#include <vector>

#include "base/Ref.h"
#include "battle/simulation/units/UnitTraits.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

class ProjectileController;
class UnitController;

/// Launches projectiles, and flies those of ranged units every frame.
class ProjectileManager : public Monoton<ProjectileManager> {
public:
    /// Does nothing for `None`, or when the pool has none left.
    void InitProjectile(UnitController& sender, UnitController& target, ProjectileType type);
    void InitBattleMageProjectile(UnitController& sender, int damage, double impactTime);

    std::vector<Ref<ProjectileController>> activeProjectiles;

private:
    void Update() override;
};

}  // namespace gorath
