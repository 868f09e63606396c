#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class ProjectileController;

/// Base of the look of a unit's projectile.
class ProjectileModelController : public Component {
public:
    /// The projectile stands at the start of a new flight.
    virtual void Init(ProjectileController& /*projectileController*/) {}
    virtual void OnImpact() {}
};

}  // namespace gorath
