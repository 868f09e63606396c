#pragma once

#include "base/Ref.h"
#include "base/math/Vector3.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class ProjectileLooks;
class ProjectileServerController;
class UnitController;

/// A ranged unit's shot, which homes in on its target. Every peer flies it; only the master client
/// turns its arrival into damage.
class ProjectileController : public Poolable {
public:
    static void Describe(Fields<ProjectileController>& fields);

    void Init(UnitController& shooter, UnitController& victim);

    /// True when the flight is over and the projectile has gone back to its pool.
    bool ManualUpdate();

    /// Either is null once its unit is no longer active.
    Ref<UnitController> sender;
    Ref<UnitController> target;
    /// The sender's damage when it was last seen.
    int cachedDamage = 0;
    Vector3 targetPosition;
    Vector3 lookPosition;
    Ref<ProjectileServerController> serverController;

private:
    void Awake() override;
    Vector3 GetAimPoint(const UnitController& unit) const;
    void ForgetLostUnits();
    void Impact();

    // The projectile's model view, held by the interface it implements so that the simulation
    // builds without the views.
    Ref<ProjectileLooks> modelController;
    /// From a unit's feet to where shots leave and strike it.
    Vector3 offSet{0, 1, 0};
    int senderActivationCount = 0;
    int targetActivationCount = 0;
};

// The kinds exist so that each has a pool of its own.
class ArrowProjectile : public ProjectileController {};
class GreenFireballProjectile : public ProjectileController {};

}  // namespace gorath
