#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>
#include <vector>

namespace gorath::bake {

using glm::mat3;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float pi = std::numbers::pi_v<float>;

/// Turns about z, then x, then y, as the engine does.
inline quat Euler(vec3 degrees) {
    const vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, vec3(0, 1, 0)) * glm::angleAxis(angle.x, vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, vec3(0, 0, 1));
}

inline mat4 Placement(vec3 position, vec3 degrees, vec3 scale) {
    return glm::scale(glm::translate(mat4(1), position) * glm::mat4_cast(Euler(degrees)), scale);
}

inline vec3 Apply(const mat4& matrix, vec3 point) {
    return matrix * vec4(point, 1);
}

inline vec3 Direction(vec3 vector, vec3 fallback = {0, 1, 0}) {
    const float length = glm::length(vector);
    return length > 1e-20f ? vector / length : fallback;
}

struct Bounds {
    void Add(vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool Contains(vec3 point) const { return glm::clamp(point, min, max) == point; }
    vec3 size() const { return max - min; }
    vec3 centre() const { return (min + max) / 2.0f; }

    vec3 min{std::numeric_limits<float>::max()};
    vec3 max{std::numeric_limits<float>::lowest()};
};

/// The value at `t` of evenly spaced stops joined by straight lines.
template <class T>
T Gradient(const std::vector<T>& stops, float t) {
    const float place = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return glm::mix(stops[index], stops[std::min(index + 1, stops.size() - 1)],
                    place - static_cast<float>(index));
}

/// A curve through `points`, with `steps` pieces between each two.
std::vector<vec3> Spline(const std::vector<vec3>& points, int steps, bool isClosed = false);

/// A fixed number in -1..1 for each cell of a lattice.
float Hash(glm::ivec3 cell);

/// Smooth noise in -1..1 that varies over a distance of about 1.
float Noise(vec3 point);

}  // namespace gorath::bake
