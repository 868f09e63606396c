/*
 * Builds a camera-facing strip of triangles through a row of points and submits it as one batch.
 * LengthOf measures the whole row first, because the width curve, the colours and the texture all
 * run over the covered share of it. SidewaysAt then gives the direction in which each point is
 * widened into two vertices.
 */
#include "engine/render/RibbonRenderer.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace gorath {

namespace {

/// A cut through the middle of the soft dot.
constexpr Rect softStrip{0.5f, 0, 0, 1};

float LengthOf(std::span<const Vector3> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += Vector3::Distance(points[i - 1], points[i]);
    }
    return length;
}

Vector3 SidewaysAt(std::span<const Vector3> points, std::size_t i, const DrawList& list) {
    // Runs from the point before to the point after, which smooths the bends; the two ends use
    // their single segment.
    const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    const Matrix4& camera = list.cameraToWorld();
    // An orthographic camera looks the same way everywhere, while in perspective the view differs
    // from point to point.
    const Vector3 view =
        list.camera().orthographic ? camera.columns[2].xyz() : points[i] - camera.translation();
    return Vector3::Cross(view.normalized(), along.normalized()).normalized();
}

}  // namespace

void RibbonRenderer::Describe(Fields<RibbonRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Add("width", &RibbonRenderer::width);
    fields.Add("widthOverLength", &RibbonRenderer::widthOverLength);
    fields.Add("colorOverLength", &RibbonRenderer::colorOverLength);
    fields.Add("sprite", &RibbonRenderer::sprite);
    fields.Add("additive", &RibbonRenderer::additive);
}

void RibbonRenderer::SubmitRibbon(DrawList& list, std::span<const Vector3> points) {
    const float length = LengthOf(points);
    // Stops an empty row, a single point or points that all coincide, for which the division below
    // would be by zero.
    if (length <= 0) return;

    const bool isPlain = !sprite && !MaterialAt(0).mainTexture();
    // softStrip has no width, so u stays at 0.5 along the ribbon and only v crosses the dot.
    const Rect uv = sprite ? sprite->uv() : isPlain ? softStrip : Rect{0, 0, 1, 1};
    vertices.clear();
    indices.clear();
    float covered = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            covered += Vector3::Distance(points[i - 1], points[i]);
            const auto n = std::uint32_t(vertices.size());
            // Joins the last pair of vertices to the pair about to be added. At the second point n
            // is 2, giving the triangles 0, 1, 3 and 0, 3, 2.
            indices.insert(indices.end(), {n - 2, n - 1, n + 1, n - 2, n + 1, n});
        }
        const float t = covered / length;
        const Vector3 side = SidewaysAt(points, i, list) * (width * widthOverLength.Evaluate(t));
        const Color color = colorOverLength.Evaluate(t);
        for (const float v : {0.0f, 1.0f}) {
            vertices.push_back({points[i] + side * (v - 0.5f),
                                uv.min() + Vector2::Scale({t, v}, uv.size()),
                                color,
                                {t, v},
                                additive});
        }
    }

    const Texture* texture = sprite    ? sprite->texture().get()
                             : isPlain ? Texture::SoftDot().get()
                                       : nullptr;
    SubmitBatch(list, {.vertices = vertices, .indices = indices, .texture = texture});
}

}  // namespace gorath
