/*
 * Holds a colour as four floats, with channel-wise arithmetic on which byte conversion and
 * blending are built. Nothing here clamps a channel, so sums and products may leave 0..1; `ToHex`
 * limits them on output.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/math/Math.h"

namespace gorath {

/// A colour with straight alpha, nominally 0..1 in each channel. Opaque unless `a` is given.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color white, black, clear, gray, red, green, blue, yellow, cyan, magenta;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Alpha is divided with the rest, so the default 255 becomes 1. The range is not checked:
        // 510 gives 2.
        return Color{float(r), float(g), float(b), float(a)} / 255;
    }
    /// Reads RGB, RGBA, RRGGBB or RRGGBBAA in hexadecimal, with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    /// "RRGGBBAA", without a '#'.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is blended like the other channels, and `t` outside 0..1 runs past the ends: from 0 to
    // 1 at 1.5 gives 1.5.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }

    // Compares exactly, so colours that differ only by rounding are unequal.
    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color p, Color q) {
        return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
    }
    friend constexpr Color operator-(Color p, Color q) {
        return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
    }
    // Multiplies alpha too; white leaves a colour as it is.
    friend constexpr Color operator*(Color p, Color q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    friend constexpr Color operator*(Color p, float s) {
        return {p.r * s, p.g * s, p.b * s, p.a * s};
    }
    friend constexpr Color operator*(float s, Color p) { return p * s; }
    friend constexpr Color operator/(Color p, float s) {
        return {p.r / s, p.g / s, p.b / s, p.a / s};
    }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator-=(Color other) { return *this = *this - other; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    constexpr Color& operator/=(float s) { return *this = *this / s; }
};

// The constants are defined out here because `Color` is still incomplete inside its own body,
// where a constexpr member of that type cannot be initialised. `inline` lets the files that
// include this header share one object.
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
// Not simply red plus green: `ToHex` gives `FFEB04FF`.
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};

}  // namespace gorath
