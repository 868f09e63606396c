/*
 * Makes curves and repeatable noise out of plain arithmetic, with no stored state, so equal input
 * gives equal output. Noise blends the values that Hash gives to the corners of a lattice cell.
 */
#include "bake/model/Geometry.h"

namespace gorath::bake {

std::vector<vec3> Spline(const std::vector<vec3>& points, int steps, bool isClosed) {
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round, so index -1 is the last point. An open one is carried on past
    // its ends in a straight line: from points 0 and 2, index -1 gives -2.
    const auto point = [&](int index) {
        if (isClosed) return points[(index + count) % count];
        if (index < 0) return 2.0f * points[0] - points[1];
        return index < count ? points[index] : 2.0f * points[count - 1] - points[count - 2];
    };
    std::vector<vec3> curve;
    for (int span = 0; span < (isClosed ? count : count - 1); ++span) {
        const vec3 from = point(span), to = point(span + 1);
        // Tangents are as long as the span, so that unevenly spaced points make no loops.
        const float length = glm::distance(from, to);
        const vec3 along = Direction(to - from);
        const vec3 leave = Direction(Direction(from - point(span - 1)) + along) * length;
        const vec3 arrive = Direction(Direction(point(span + 2) - to) + along) * length;
        // A span leaves out its own end, which the next span adds as its start. Three open points
        // with 4 steps give 2 * 4 + 1 = 9 points; closed, they give 12 and the first isn't
        // repeated.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // This is a cubic Hermite curve: it passes through both ends and has `leave` and
            // `arrive` as its slopes there.
            curve.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                            t * (1 - t) * ((1 - t) * leave - t * arrive));
        }
    }
    if (!isClosed) curve.push_back(points.back());
    return curve;
}

float Hash(glm::ivec3 cell) {
    std::uint32_t bits = 0x9E3779B9u;
    for (int axis = 0; axis < 3; ++axis) {
        bits = (bits ^ static_cast<std::uint32_t>(cell[axis])) * 0x85EBCA6Bu;
        bits = (bits ^ bits >> 15) * 0xC2B2AE35u;
        bits ^= bits >> 13;
    }
    // The upper 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2, so
    // the result can be -1 but never 1.
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

float Noise(vec3 point) {
    // Floored before the cast, which would otherwise cut towards zero and put -0.5 in cell 0
    // instead of -1.
    const glm::ivec3 cell(glm::floor(point));
    const vec3 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` are its offsets: 5 is (1, 0, 1).
        const glm::ivec3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
        // The eight weights add up to 1, which keeps the sum within the range of Hash.
        const vec3 weight = glm::mix(1.0f - blend, blend, vec3(offset));
        sum += Hash(cell + offset) * weight.x * weight.y * weight.z;
    }
    return sum;
}

}  // namespace gorath::bake
