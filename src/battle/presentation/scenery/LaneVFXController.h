#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class LaneController;

/// Shows a lane's conditions.
// TODO: not built yet.
class LaneVFXController : public Component {
public:
    void Init(LaneController& /*lane*/) {}
    void ManualUpdate() {}
};

}  // namespace gorath
