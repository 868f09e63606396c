#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Marks the head of a unit that fights with it.
class UnitHeadWeapon : public Component {};

}  // namespace gorath
