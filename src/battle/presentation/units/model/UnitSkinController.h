#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class UnitController;

/// Marks the object that wears a unit's skin. Units have only one, so there is nothing to choose.
class UnitSkinController : public Component {
public:
    void Init(UnitController& /*unit*/) {}
};

}  // namespace gorath
