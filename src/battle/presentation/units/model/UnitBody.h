#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Marks the body of a unit's model.
class UnitBody : public Component {};

}  // namespace gorath
