#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "base/math/Math.h"

namespace gorath {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * Math::Pi / 2);
}

template <int exponent>
float Power(float t) {
    return std::pow(t, float{exponent});
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float tenPercentOvershoot = 1.70158f;
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * Math::Pi / period);
}

/// Three growing hops and the rise of a fourth: parabolas, each twice as wide as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    float start = 0;
    float halfWidth = 0.125f;
    for (; x > start + 2 * halfWidth; halfWidth *= 2) start += 2 * halfWidth;
    return (x - start) * (start + 2 * halfWidth - x);
}

/// The `In` shape of each family, in the order of `Ease`; the other two are made from it.
constexpr std::array families{Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                              Expo, Circ,     Back,     Elastic,  Bounce};

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::SineIn);
    const auto in = families.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace gorath
