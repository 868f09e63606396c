#pragma once

#include <vector>

#include "base/math/Color.h"

namespace gorath {

struct GradientKey {
    float time = 0;
    Color color;

    bool operator==(const GradientKey&) const = default;
};

/// A colour that changes over 0..1, blended linearly between keys.
struct Gradient {
    /// In order of time.
    std::vector<GradientKey> keys;

    /// White for a gradient without keys.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}  // namespace gorath
