#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Does without smooth edges on a machine with a single processor.
class DisableHighEndStuff : public Component {
private:
    void Start() override;
};

}  // namespace gorath
