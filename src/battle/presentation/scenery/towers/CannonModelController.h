#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Holds a tower's model.
// TODO: not built yet.
class CannonModelController : public Component {};

}  // namespace gorath
