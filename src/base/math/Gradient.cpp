/*
 * Finds the keys on either side of a time by binary search and blends their colours; times beyond
 * the ends take the nearest key's colour.
 */
#include "base/math/Gradient.h"

#include <algorithm>

namespace gorath {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::white;
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const GradientKey& from = next[-1];
    return Color::Lerp(from.color, next->color, Math::InverseLerp(from.time, next->time, time));
}

}  // namespace gorath
