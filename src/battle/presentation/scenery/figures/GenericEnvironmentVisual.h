#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace gorath {

/// Something on an island that can be switched on: one stage of its village's damage.
class GenericEnvironmentVisual : public Component {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    /// True on the first call only, for the visuals that act once.
    bool TriggerOnce() { return !std::exchange(hasTriggered, true); }

private:
    bool hasTriggered = false;
};

}  // namespace gorath
