#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class LaneController;
class UnitController;

/// Plays an island's animations and impact effects.
class IslandAnimationController : public Component {
public:
    // TODO: not built yet.
    void TriggerLaneImpactEffect(LaneController& /*lane*/, UnitController& /*unit*/) {}
};

}  // namespace gorath
