#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Marks a unit's skin.
// TODO: not built yet.
class UnitSkinController : public Component {};

}  // namespace gorath
