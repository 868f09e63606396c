#pragma once

#include <cstdint>

#include "base/reflect/Enum.h"

namespace gorath {

/// The shape of a motion from 0 to 1. `In` starts gently, `Out` ends gently, `InOut` does both.
/// `Step` stays at 0 until the very end.
// clang-format off
GORATH_NAMED_ENUM_OF(Ease, std::uint8_t,
    Linear, Step,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut
);
// clang-format on

/// How far the motion has come at `t`. Exactly 0 up to t = 0 and exactly 1 from t = 1 on; between
/// them `Back` and `Elastic` leave that range.
float Eased(Ease ease, float t);

}  // namespace gorath
