#pragma once

#include "battle/presentation/units/UnitAnimationController.h"

namespace gorath {

/// The animation of a unit that digs in.
// TODO: not built yet.
class DefenderAnimationController : public UnitAnimationController {};

}  // namespace gorath
