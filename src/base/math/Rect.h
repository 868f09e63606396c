#pragma once

#include "base/math/Vector2.h"

namespace gorath {

/// An axis-aligned rectangle, given by its least corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return min() + size() / 2; }

    /// The least edges are inside, the greatest outside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }
    constexpr bool Overlaps(Rect other) const {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }
    /// The common area; without width or height when there is none.
    Rect Intersection(Rect other) const {
        const Vector2 least = Vector2::Max(min(), other.min());
        return MinMax(least, Vector2::Max(least, Vector2::Min(max(), other.max())));
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace gorath
