/*
 * Builds a flat band as a row of vertex pairs, one on each edge, with two triangles between
 * neighbouring pairs.
 */
#include "battle/hud/widgets/ArcMesh.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/Vertex.h"

namespace gorath {
namespace {

constexpr std::uint32_t segments = 32;

}  // namespace

void ArcMesh::Describe(Fields<ArcMesh>& fields) {
    fields.Add("radius", &ArcMesh::radius);
    fields.Add("from", &ArcMesh::from);
    fields.Add("to", &ArcMesh::to);
    fields.Add("width", &ArcMesh::width);
    fields.Add("runsAlongV", &ArcMesh::runsAlongV);
}

std::shared_ptr<Mesh> ArcMesh::Build() const {
    std::vector<Vertex> vertices;
    // The end is included, as 32 segments need 33 pairs. On a full circle the last pair lies on
    // the first but has its own texture coordinates, so the texture does not run backwards across
    // the seam.
    for (std::uint32_t i = 0; i <= segments; ++i) {
        const float along = float(i) / segments;
        const float angle = Math::Lerp(from, to, along) * Math::Deg2Rad;
        for (const float across : {0.0f, 1.0f}) {
            Vertex& vertex = vertices.emplace_back();
            // The width is centred on the radius: radius 10 and width 2 put the edges at 9 and 11.
            vertex.position = Vector3{std::cos(angle), std::sin(angle), 0} *
                              (radius + (across - 0.5f) * width.Evaluate(along));
            vertex.uv = runsAlongV ? Vector2{across, along} : Vector2{along, across};
        }
    }
    std::vector<std::uint32_t> indices;
    // Each step moves on by one pair. The first segment yields 0, 1, 2 and 2, 1, 3, which turn the
    // same way.
    for (std::uint32_t i = 0; i < 2 * segments; i += 2)
        indices.insert(indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace gorath
