#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

GORATH_NAMED_ENUM(Axis, Horizontal, Vertical);

/// The index of the axis in a vector.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

}  // namespace gorath
