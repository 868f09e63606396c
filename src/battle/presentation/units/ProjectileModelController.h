#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class ProjectileController;

/// The look of a unit's projectile.
// TODO: not built yet.
class ProjectileModelController : public Component {
public:
    virtual void Init(ProjectileController& /*projectileController*/) {}
    virtual void OnImpact() {}
};

}  // namespace gorath
