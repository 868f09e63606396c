#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Marks a bone of a model: where its effects start, or on the hydra a neck that is yet to grow.
class BoneLocatorScript : public Component {};

}  // namespace gorath
