#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// The master client's half of a ProjectileController.
class ProjectileServerController : public Component {
public:
    /// Does nothing when the target is gone.
    void DamageTarget() const;
};

}  // namespace gorath
