#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/math/Vector4.h"
#include "base/reflect/Codec.h"
#include "engine/tween/Ease.h"

namespace gorath {

/// How one property of one object changes over a clip. Every kind of value is held as four
/// numbers. The format is in docs/animation.md.
struct ClipTrack {
    enum class Kind : std::uint8_t { Position, Rotation, Scale, Other };

    struct Key {
        float time = 0;
        /// Shapes the way to this key.
        Ease ease = Ease::Linear;
    };

    /// The value at `time` in a clip of `length`; a rotation comes as a quaternion.
    Vector4 Evaluate(float time, float length) const;

    std::string path;
    std::string property;
    Kind kind = Kind::Other;
    bool isEuler = false;
    /// Never empty. Quaternions are turned to lie on the side of their predecessor.
    std::vector<Vector4> values;
    /// One for each value; none when the values are spaced evenly.
    std::vector<Key> keys;
};

template <>
struct Codec<ClipTrack> {
    static void Read(ClipTrack& track, const Json& json, ReadContext& context);
    static Json Write(const ClipTrack& track, const WriteContext& context);
};

}  // namespace gorath
