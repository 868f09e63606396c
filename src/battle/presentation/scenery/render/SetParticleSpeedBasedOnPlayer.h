#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Reverses its particles when the island that it is on has been mirrored.
class SetParticleSpeedBasedOnPlayer : public Component {
private:
    void Start() override;
};

}  // namespace gorath
