/*
 * Sorts triangles into a tree of boxes and walks it to find the nearest one along a ray. `Build`
 * reorders the triangles so that each box covers one unbroken run, and stores the boxes parent
 * first, each with the index that follows its whole subtree. `Cast` therefore needs no stack: it
 * steps to the following box after a hit and jumps to `next` after a miss. `Encloses` is made of
 * two such casts.
 */
#include "bake/model/RayCaster.h"

#include <span>

namespace gorath::bake {
namespace {

constexpr int leafSize = 4;

// Clips the ray against the three pairs of planes. It crosses the box if it enters the last pair
// before it leaves the first, within 0 and `reach`.
bool Crosses(const Bounds& bounds, vec3 origin, vec3 inverseDirection, float reach) {
    const vec3 a = (bounds.min - origin) * inverseDirection,
               b = (bounds.max - origin) * inverseDirection;
    const vec3 enter = glm::min(a, b), leave = glm::max(a, b);
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <=
           std::min({leave.x, leave.y, leave.z, reach});
}

std::optional<RayCaster::Hit> Intersect(const Triangle& triangle, vec3 origin, vec3 direction) {
    // Rays along a shared edge must not slip between its two triangles.
    constexpr float slack = 1e-4f;
    const vec3 ab = triangle[1].position - triangle[0].position,
               ac = triangle[2].position - triangle[0].position;
    const vec3 p = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, p);
    // The ray runs along the triangle's plane, or the triangle has no area, so the divisions below
    // would be meaningless.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const vec3 offset = origin - triangle[0].position, q = glm::cross(offset, ab);
    const float u = glm::dot(offset, p) / determinant, v = glm::dot(direction, q) / determinant;
    if (u < -slack || v < -slack || u + v > 1 + slack) return std::nullopt;
    const vec3 normal =
        triangle[0].normal * (1 - u - v) + triangle[1].normal * u + triangle[2].normal * v;
    // The determinant is positive when the ray runs against the normal that the winding gives. The
    // distance may be negative here, which `Cast` rejects.
    return RayCaster::Hit{glm::dot(ac, q) / determinant, Direction(normal), determinant > 0};
}

}  // namespace

RayCaster::RayCaster(Triangles source) : triangles(std::move(source)) {
    Build(0, static_cast<int>(triangles.size()));
}

void RayCaster::Build(int first, int count) {
    const std::span own = std::span(triangles).subspan(first, count);
    Bounds bounds;
    for (const Triangle& triangle : own) {
        for (const Vertex& vertex : triangle) {
            // The padding gives even a flat, axis-aligned triangle a box with some thickness.
            bounds.Add(vertex.position - 1e-5f);
            bounds.Add(vertex.position + 1e-5f);
        }
    }
    // An index rather than a reference, because the recursion grows `boxes` and may move them.
    const std::size_t index = boxes.size();
    boxes.push_back({bounds, first, count <= leafSize ? count : 0});
    if (count > leafSize) {
        const vec3 size = bounds.size();
        const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        // Splits at the median along the longest side, by the sum of the corners, which orders
        // like the centre. Five triangles become two and three, so both halves have some and the
        // recursion ends.
        std::ranges::nth_element(own, own.begin() + count / 2, {}, [&](const Triangle& triangle) {
            return triangle[0].position[axis] + triangle[1].position[axis] +
                   triangle[2].position[axis];
        });
        Build(first, count / 2);
        Build(first + count / 2, count - count / 2);
    }
    boxes[index].next = static_cast<int>(boxes.size());
}

std::optional<RayCaster::Hit> RayCaster::Cast(vec3 origin, vec3 direction, float reach,
                                              bool frontsOnly) const {
    std::optional<Hit> nearest;
    // The tiny addition keeps a zero component from dividing to infinity, which could become NaN
    // in `Crosses`.
    const vec3 inverse = 1.0f / (direction + 1e-20f);
    for (int index = 0; index < std::ssize(boxes);) {
        const Box& box = boxes[index];
        if (!Crosses(box.bounds, origin, inverse, reach)) {
            index = box.next;
            continue;
        }
        for (const Triangle& triangle : std::span(triangles).subspan(box.first, box.count)) {
            const std::optional<Hit> hit = Intersect(triangle, origin, direction);
            if (hit && hit->distance > 0 && hit->distance < reach &&
                (hit->isFront || !frontsOnly)) {
                // Shortening `reach` makes later boxes beyond this hit fail their test.
                nearest = hit;
                reach = hit->distance;
            }
        }
        ++index;
    }
    return nearest;
}

bool RayCaster::Encloses(vec3 point) const {
    if (!bounds().Contains(point)) return false;
    const vec3 slanted = glm::normalize(vec3(0.31f, 0.87f, 0.43f));
    const auto meetsBack = [&](vec3 direction) {
        const std::optional<Hit> hit = Cast(point, direction, glm::length(bounds().size()));
        return hit && !hit->isFront;
    };
    // From inside a closed surface, the first face met either way is seen from behind. No face
    // within the box is farther than its diagonal, so that reach is enough.
    return meetsBack(slanted) && meetsBack(-slanted);
}

}  // namespace gorath::bake
