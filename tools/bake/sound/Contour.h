#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace gorath::bake::sound {

/// A value that passes through evenly spaced points over the length of a note.
struct Contour {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }

    /// In straight lines, as suits a level. `progress` runs from 0 to 1.
    float Linear(float progress) const {
        const auto [from, to, blend] = SegmentAt(progress);
        return from + (to - from) * blend;
    }

    /// In equal ratios, as suits a frequency.
    float Glide(float progress) const {
        const auto [from, to, blend] = SegmentAt(progress);
        return from == to ? from : from * std::pow(to / from, blend);
    }

private:
    struct Segment {
        float from, to, blend;
    };

    Segment SegmentAt(float progress) const {
        const std::size_t last = points.size() - 1;
        const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
        const auto index = static_cast<std::size_t>(position);
        return {points[index], points[std::min(index + 1, last)],
                position - static_cast<float>(index)};
    }
};

}  // namespace gorath::bake::sound
