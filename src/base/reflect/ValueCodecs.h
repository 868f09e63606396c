#pragma once

// The codecs of base's own value types. Included by Codec.h.
//
// | type          | written as                 | also read from                                  |
// |---------------|----------------------------|-------------------------------------------------|
// | vectors, Rect | {"x": 1.0, "y": 2.0}       | [1, 2]; one number for every component          |
// | Quaternion    | {"x", "y", "z", "w"}       | [x, y, z, w]; Euler degrees [x, y, z]           |
// | Color         | {"r", "g", "b", "a"}       | [r, g, b]; [r, g, b, a]; "#RRGGBBAA"; a grey    |
// | Bounds        | {"center", "extents"}      |                                                 |
// | Curve         | [[time, value, in, out]]   | [time, value] keys, joined straight; a constant |
// | Gradient      | [[time, colour]]           | [colour, colour], evenly spaced; one colour     |
// | Bytes         | Base64                     | [1, 2, 3]                                       |
//
// Dates, spans, GUIDs and URIs are their usual texts.

#include <cstdint>
#include <vector>

#include "base/reflect/Codec.h"

namespace gorath {

/// A codec that is compiled once, in ValueCodecs.cpp, so that its type may be incomplete here.
template <class T>
struct ValueCodec {
    static void Read(T& value, const Json& json, ReadContext& context);
    static Json Write(const T& value, const WriteContext& context);
};

struct Bounds;
struct Color;
struct Curve;
class DateTime;
class DateTimeOffset;
struct Gradient;
struct Guid;
struct Quaternion;
struct Rect;
class TimeSpan;
class Uri;
struct Vector2;
struct Vector3;
struct Vector4;

// clang-format off
template <> struct Codec<Bounds> : ValueCodec<Bounds> {};
template <> struct Codec<Color> : ValueCodec<Color> {};
template <> struct Codec<Curve> : ValueCodec<Curve> {};
template <> struct Codec<DateTime> : ValueCodec<DateTime> {};
template <> struct Codec<DateTimeOffset> : ValueCodec<DateTimeOffset> {};
template <> struct Codec<Gradient> : ValueCodec<Gradient> {};
template <> struct Codec<Guid> : ValueCodec<Guid> {};
template <> struct Codec<Quaternion> : ValueCodec<Quaternion> {};
template <> struct Codec<Rect> : ValueCodec<Rect> {};
template <> struct Codec<TimeSpan> : ValueCodec<TimeSpan> {};
template <> struct Codec<Uri> : ValueCodec<Uri> {};
template <> struct Codec<Vector2> : ValueCodec<Vector2> {};
template <> struct Codec<Vector3> : ValueCodec<Vector3> {};
template <> struct Codec<Vector4> : ValueCodec<Vector4> {};
template <> struct Codec<std::vector<std::uint8_t>> : ValueCodec<std::vector<std::uint8_t>> {};
// clang-format on

}  // namespace gorath
