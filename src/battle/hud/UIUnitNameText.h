#pragma once

#include "foundation/pools/Poolable.h"

namespace gorath {

/// The name above a developer unit.
// TODO: not built yet.
class UIUnitNameText : public Poolable {};

}  // namespace gorath
