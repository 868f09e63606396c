#pragma once

namespace gorath {

class ProjectileController;

/// The look of a unit's projectile, which the projectile finds among its children.
class ProjectileLooks {
public:
    /// The projectile stands at the start of a new flight, its target position set.
    virtual void Init(ProjectileController& projectileController) = 0;
    /// The projectile has arrived, or lost its target, and goes back to its pool.
    virtual void OnImpact() = 0;

protected:
    virtual ~ProjectileLooks() = default;
};

}  // namespace gorath
