#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace gorath {

class ProjectileController;

/// The master client's half of a ProjectileController.
class ProjectileServerController : public Component {
public:
    /// Does nothing when the target is gone.
    void DamageTarget() const;

    /// The projectile beside it, set by the projectile as it wakes.
    Ref<ProjectileController> projectileController;
};

/// The master client's half of the ProjectileManager. Projectiles need nothing of it: the master
/// decides only their damage, each through its own ProjectileServerController.
class ProjectileServerManager : public Component {};

}  // namespace gorath
