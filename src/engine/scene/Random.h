#pragma once

#include <cstdint>

#include "base/math/Vector2.h"
#include "base/math/Vector3.h"

namespace gorath {

/// A small generator that gives the same numbers for a seed on every platform. What runs only when
/// a frame is drawn keeps one of its own, so that drawing cannot change a match.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but excluding `max`; `min` when they are equal.
    int Range(int min, int max);
    /// Including both ends.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The world's one generator, seeded by the host. Main thread only.
namespace Random {

RandomGenerator& generator();
void Seed(std::uint64_t seed);

inline int Range(int min, int max) {
    return generator().Range(min, max);
}

inline float Range(float min, float max) {
    return generator().Range(min, max);
}

inline float Value() {
    return generator().Value();
}

}  // namespace Random

}  // namespace gorath
