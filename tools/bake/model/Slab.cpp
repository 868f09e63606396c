/*
 * Builds a shape from an outline in x and y, either puffed like a lens or extruded with bevelled
 * edges. The outline is first mirrored, smoothed and made to run counterclockwise, which the
 * inward offset, the triangulation and the winding of the lofted faces all rely on. `along` is
 * measured last, from the finished points.
 */
#include <cmath>
#include <numeric>

#include "bake/model/Shapes.h"

namespace gorath::bake {
namespace {

using Outline = std::vector<vec3>;

/// Positive when a, b, c turn from x toward y.
float Turn(vec3 a, vec3 b, vec3 c) {
    return glm::cross(b - a, c - a).z;
}

Outline ReadOutline(const ShapeRequest& request) {
    const bool isSymmetric = request.entry["symmetric"].Flag();
    Outline outline = request.main.Points(isSymmetric ? 2 : 3);
    // Mirrored points are added from last to first, so the loop carries on back along the other
    // side. Points on x = 0 are not doubled: (0, 0), (2, 1), (0, 3) gains only (-2, 1).
    for (std::size_t index = isSymmetric ? outline.size() : 0; index-- > 0;) {
        if (outline[index].x != 0) outline.push_back(outline[index] * vec3(-1, 1, 1));
    }
    if (request.entry["smooth"].Flag()) outline = Spline(outline, request.Steps(), true);

    // Summed over a fan from the first point, this is twice the signed area, even for a concave
    // outline. A negative sum means that the points run clockwise.
    float area = 0;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        area += Turn(outline[0], outline[index - 1], outline[index]);
    }
    if (area == 0) request.main.Fail("the outline has no area");
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// The outline moved inward by `inset` and forward by `z`.
Surface::Ring Inset(const Outline& outline, float inset, float z) {
    Surface::Ring ring;
    const std::size_t count = outline.size();
    for (std::size_t index = 0; index < count; ++index) {
        const vec3 before = Direction(outline[index] - outline[(index + count - 1) % count]);
        const vec3 along =
            Direction(before + Direction(outline[(index + 1) % count] - outline[index]));
        // A corner has to move further than `inset` for both of its sides to move by that much: at
        // a square corner the dot is 0.71 and the mitre 1.41. The floor of 0.4 holds sharp corners
        // to 2.5 times the inset.
        const float mitre = 1 / std::max(glm::dot(before, along), 0.4f);
        ring.points.push_back(outline[index] + vec3(-along.y, along.x, 0) * inset * mitre +
                              vec3(0, 0, z));
    }
    return ring;
}

/// Cuts off corners that hold no other point until none are left.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline, const Value& asker) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // A cut resets `misses`. When more corners in a row have failed than are left, a whole round
    // found nothing to cut, and the loop would never end.
    for (std::size_t at = 0, misses = 0; left.size() > 2; ++at) {
        const std::array ear{left[at % left.size()], left[(at + 1) % left.size()],
                             left[(at + 2) % left.size()]};
        const vec3 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto isInside = [&](int index) {
            const vec3 point = outline[index];
            return std::ranges::count(ear, index) == 0 && Turn(a, b, point) >= 0 &&
                   Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
        };
        if (Turn(a, b, c) > -1e-9f && std::ranges::none_of(left, isInside)) {
            triangles.push_back(ear);
            std::erase(left, ear[1]);
            misses = 0;
        } else if (++misses > left.size()) {
            asker.Fail("the outline crosses itself");
        }
    }
    return triangles;
}

/// Swells from a sharp edge to its full depth in the middle, like a leaf or a blade.
Surface Puffed(const Outline& outline, float half, int steps) {
    const vec3 middle = std::accumulate(outline.begin(), outline.end(), vec3(0)) /
                        static_cast<float>(outline.size());
    std::vector<Surface::Ring> rings;
    // Two steps give angles of -90, -45, 0, 45 and 90 degrees, so the outline is scaled by 0,
    // 0.71, 1, 0.71 and 0. The crease on the middle ring keeps front and back from sharing normals
    // there.
    for (int step = -steps; step <= steps; ++step) {
        const float angle = pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
        const vec3 lift(0, 0, half * std::sin(angle));
        Surface::Ring& ring = rings.emplace_back();
        ring.isCrease = step == 0;
        for (const vec3 point : outline)
            ring.points.push_back(glm::mix(middle, point, std::cos(angle)) + lift);
        if (std::abs(step) == steps) ring.points.resize(1);
    }
    return Surface::Loft(rings);
}

Surface Bevelled(const Outline& outline, float half, float bevel, const Value& asker) {
    // A half of 0.1 and a bevel of 0.03 put the rings at z -0.1, -0.07, 0.07 and 0.1. When the
    // bevel equals half, the two middle rings would coincide, so only one is made.
    std::vector<Surface::Ring> rings{Inset(outline, bevel, -half)};
    if (bevel > 0) rings.push_back(Inset(outline, 0, bevel - half));
    if (bevel > 0 && bevel < half) rings.push_back(Inset(outline, 0, half - bevel));
    rings.push_back(Inset(outline, bevel, half));
    Surface surface = Surface::Loft(rings);

    // The faces stay flat: they outweigh a bevel, and share no normals with a square edge.
    constexpr float pull = 1000;
    const int patch = bevel > 0 ? 0 : -1;
    // The first ring has the outline's points in the same order, so the triangles' numbers fit the
    // back as they are, and the front adds the start of the last ring. The back swaps two corners
    // to face the other way.
    const int front = static_cast<int>(surface.points.size() - outline.size());
    for (const auto [a, b, c] : Triangulate(outline, asker)) {
        surface.faces.push_back({.corners = {a, c, b}, .patch = patch, .pull = pull});
        surface.faces.push_back(
            {.corners = {front + a, front + b, front + c}, .patch = patch, .pull = pull});
    }
    return surface;
}

}  // namespace

Surface MakeSlab(const ShapeRequest& request) {
    const Outline outline = ReadOutline(request);
    const float half = request.entry.At("depth").Number() / 2;
    const Value puff = request.entry["puff"];
    Surface surface =
        puff.Flag()
            ? Puffed(outline, half, puff.Count(1, 8))
            : Bevelled(outline, half, std::min(request.entry["round"].Number(half / 2), half),
                       request.main);
    surface.MeasureAlongHeight();
    return surface;
}

}  // namespace gorath::bake
