#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Starts its object's default clip at a random point, so that copies do not move in step.
class LegacyAnimationOffsetFromStart : public Component {
private:
    void Start() override;
};

}  // namespace gorath
