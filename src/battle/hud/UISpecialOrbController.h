#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// The mana potion's or the hero power's orb.
// TODO: not built yet.
class UISpecialOrbController : public Component {};

}  // namespace gorath
