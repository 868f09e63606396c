#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// An empty component, there only to host tasks.
class DummyBehaviour : public Component {};

}  // namespace gorath
