#pragma once

#include "battle/simulation/projectiles/ProjectileLooks.h"
#include "engine/scene/Component.h"

namespace gorath {

class ProjectileController;

/// Base of the look of a unit's projectile.
class ProjectileModelController : public Component, public ProjectileLooks {
public:
    /// The projectile stands at the start of a new flight.
    void Init(ProjectileController& /*projectileController*/) override {}
    void OnImpact() override {}
};

}  // namespace gorath
