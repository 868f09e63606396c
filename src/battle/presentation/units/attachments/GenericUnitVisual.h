#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class UnitController;

/// Base of an effect that is part of a unit's model and lasts as long: a glowing staff, a trail.
class GenericUnitVisual : public Component {
public:
    /// Called at each spawn and each change of owner.
    virtual void Activate(UnitController& unit) = 0;
    virtual void Play() {}
    virtual void Stop() {}
};

}  // namespace gorath
