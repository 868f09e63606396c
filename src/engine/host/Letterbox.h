#pragma once

#include <algorithm>
#include <cmath>

#include "base/math/Rect.h"

namespace gorath {

/// The largest area of `content`'s proportions in the middle of `space`, in whole units.
inline Rect Letterbox(Vector2 content, Vector2 space) {
    const float scale = std::min(space.x / content.x, space.y / content.y);
    const float width = std::max(std::round(content.x * scale), 1.0f);
    const float height = std::max(std::round(content.y * scale), 1.0f);
    return {std::floor((space.x - width) / 2), std::floor((space.y - height) / 2), width, height};
}

}  // namespace gorath
