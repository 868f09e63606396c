#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Marks a tower's model, which is hidden until the islands have landed.
class CannonModelController : public Component {};

}  // namespace gorath
