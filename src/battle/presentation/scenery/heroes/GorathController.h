#pragma once

#include "battle/presentation/scenery/heroes/GorathState.h"
#include "engine/scene/Component.h"

namespace gorath {

/// A hero beside its island.
class GorathController : public Component {
public:
    // TODO: not built yet.
    void TriggerAnimation(GorathState /*state*/) {}
};

}  // namespace gorath
