#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class UnitController;

/// A unit striking the village at a lane's end.
// TODO: not built yet.
class LaneImpactFXController : public Component {
public:
    void Activate(UnitController* /*requester*/) {}
};

}  // namespace gorath
