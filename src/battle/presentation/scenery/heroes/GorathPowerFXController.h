#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class GorathAnimationController;

/// The effect of a hero's power.
// TODO: not built yet.
class GorathPowerFXController : public Component {
public:
    void Init(GorathAnimationController& /*controller*/) {}
    void Show() {}
    void Stop() {}
};

}  // namespace gorath
