#pragma once

#include "base/Ref.h"
#include "battle/simulation/projectiles/SiegeArc.h"
#include "engine/scene/Task.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class BattleMageProjectileServerController;
class PlayerController;
class UnitController;

/// A unit's shot over the lane at the enemy's village.
class BattleMageProjectileController : public Poolable {
public:
    static void Describe(Fields<BattleMageProjectileController>& fields);

    /// Lands at `impactTime` on the match clock.
    void Init(UnitController& shooter, int villageDamage, double impactTime);

    Ref<BattleMageProjectileServerController> serverController;
    Ref<UnitController> sender;
    /// Fixed at the launch, since the sender may not outlive the flight.
    Ref<PlayerController> targetPlayer;
    int damage = 0;
    int laneID = 0;

private:
    void Awake() override;
    Task CoFly(SiegeArc arc, float duration);
    void OnBulletImpact();

    /// The picture, which spins in flight.
    Ref<Transform> spriteTransform;
};

/// The master client's half of a BattleMageProjectileController.
class BattleMageProjectileServerController : public Component {
public:
    void DealDamageToVillage() const;

    Ref<BattleMageProjectileController> battleMageProjectileController;
};

}  // namespace gorath
