#pragma once

#include "base/math/Vector2.h"
#include "base/reflect/Enum.h"

namespace gorath {

/// One of the nine points of a rectangle: a pivot, or where content gathers inside a box.
GORATH_NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                  BottomRight);

/// The point as fractions of the width and the height, from the bottom left.
constexpr Vector2 FractionOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};
}

}  // namespace gorath
