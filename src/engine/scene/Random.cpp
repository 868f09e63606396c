/*
 * Draws repeatable numbers from one 64-bit state; ranges and random points are all built on Next,
 * so each draw moves the same sequence on.
 */
#include "engine/scene/Random.h"

#include "engine/scene/World.h"

namespace gorath {

std::uint64_t RandomGenerator::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    // Widened, since the distance between two ints may not fit in an int.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto steps = static_cast<std::int64_t>(Next() % (span < 0 ? -span : span));
    // From 5 to 2 the span is -3 and steps is 0 to 2, giving 5, 4 or 3.
    return static_cast<int>(span < 0 ? min - steps : min + steps);
}

float RandomGenerator::Range(float min, float max) {
    constexpr std::uint64_t largest = (1 << 24) - 1;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return min + (max - min) * (static_cast<float>(Next() & largest) / largest);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.sqrMagnitude() <= 1) return point;
    }
}

Vector3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.sqrMagnitude() <= 1) return point;
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    for (;;) {
        const Vector3 point = InsideUnitSphere();
        // Points within 0.1 of the centre are drawn again, since a vector near zero has no
        // dependable direction.
        if (point.sqrMagnitude() > 0.01f) return point.normalized();
    }
}

RandomGenerator& Random::generator() {
    return World::Get<RandomGenerator>();
}

void Random::Seed(std::uint64_t seed) {
    generator() = RandomGenerator(seed);
}

}  // namespace gorath
