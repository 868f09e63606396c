#include "engine/render/HiddenTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace gorath {

namespace {

/// Whether all three corners lie beyond the same side of the view, in clip space.
bool IsOutsideView(const std::array<Vector4, 3>& corners) {
    const auto allBeyond = [&](auto distance) {
        return distance(corners[0]) > 0 && distance(corners[1]) > 0 && distance(corners[2]) > 0;
    };
    return allBeyond([](Vector4 p) { return p.x - p.w; }) ||
           allBeyond([](Vector4 p) { return -p.x - p.w; }) ||
           allBeyond([](Vector4 p) { return p.y - p.w; }) ||
           allBeyond([](Vector4 p) { return -p.y - p.w; }) ||
           allBeyond([](Vector4 p) { return p.z - p.w; }) ||
           allBeyond([](Vector4 p) { return -p.z - p.w; });
}

/// Whether all three corners lie inside the view, so that the triangle needs no clipping.
bool IsInsideView(const std::array<Vector4, 3>& corners) {
    return std::ranges::all_of(corners, [](Vector4 p) {
        return std::abs(p.x) <= p.w && std::abs(p.y) <= p.w && std::abs(p.z) <= p.w;
    });
}

}  // namespace

bool IsTurnedAway(Vector3 a, Vector3 b, Vector3 c, Vector4 toEye, float outward) {
    const Vector3 normal = Vector3::Cross(b - a, c - a) * outward;
    return Vector3::Dot(normal, toEye.xyz() - a * toEye.w) < 0;
}

void KeepVisibleTriangles(std::span<const Vertex> vertices,
                          std::span<const std::uint32_t> triangles, const Matrix4& toWorld,
                          const Matrix4& viewProjection, Vector4 toEye,
                          std::vector<std::uint32_t>& kept, std::vector<std::uint32_t>& crossing) {
    const float outward = toWorld.determinant() < 0 ? -1.0f : 1.0f;
    // Each kept triangle by the depth of its nearest corner, in clip space, which grows with the
    // distance under either projection.
    std::vector<std::pair<float, std::size_t>> inside;
    std::vector<std::pair<float, std::size_t>> across;
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        std::array<Vector3, 3> world;
        std::array<Vector4, 3> clip;
        bool sways = false;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = vertices[triangles[i + corner]];
            world[corner] = toWorld.MultiplyPoint(vertex.position);
            clip[corner] = viewProjection * Vector4::From(world[corner], 1);
            sways = sways || vertex.surface.swayOrAdditive != 0;
        }
        const bool isTurnedAway = IsTurnedAway(world[0], world[1], world[2], toEye, outward);
        if (!sways && (isTurnedAway || IsOutsideView(clip))) continue;
        const float depth = std::min({clip[0].z, clip[1].z, clip[2].z});
        (IsInsideView(clip) ? inside : across).emplace_back(std::isfinite(depth) ? depth : 0, i);
    }
    // Near to far: a pixel that a nearer face has covered is then not shaded again.
    const auto toList = [&](auto& byDepth, std::vector<std::uint32_t>& into) {
        std::ranges::stable_sort(byDepth, {}, &std::pair<float, std::size_t>::first);
        into.clear();
        for (const auto& [depth, first] : byDepth) {
            into.insert(into.end(), triangles.begin() + std::ptrdiff_t(first),
                        triangles.begin() + std::ptrdiff_t(first + 3));
        }
    };
    toList(inside, kept);
    toList(across, crossing);
    kept.insert(kept.end(), crossing.begin(), crossing.end());
}

}  // namespace gorath
