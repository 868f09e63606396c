#pragma once

#include <cstdint>

#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"

namespace gorath {

/// A colour in four bytes, with straight alpha.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr std::uint8_t ToByte(float channel) {
        return channel > 0 ? (channel < 1 ? std::uint8_t(channel * 255 + 0.5f) : 255) : 0;
    }
    static constexpr Color32 From(Color c) {
        return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }

    friend constexpr bool operator==(Color32, Color32) = default;
};

/// How a vertex takes the light, each in 0..255.
struct Surface {
    std::uint8_t sideMask = 0;
    std::uint8_t glow = 0;
    std::uint8_t gloss = 0;
    /// Lit shaders let the wind move the vertex by this; unlit ones make it additive by this.
    std::uint8_t swayOrAdditive = 0;
};

/// The one vertex layout that every shader reads.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector2 uv1;
    Color32 color;
    Surface surface;
};

}  // namespace gorath
