/*
 * A small software renderer that draws triangles into a picture. Film projects each one, keeps the
 * nearest surface for each texel in `depths` and its lit colour in `colours`, and Develop then
 * adds the ink and shrinks the result. The outline is found from the depths alone, so all
 * triangles must be drawn before developing. Depth grows away from the camera and is measured in
 * spans.
 */
#include "bake/model/Photograph.h"

#include <cmath>

namespace gorath::bake {
namespace {

// Texels for each one of the final picture, along each side: a shot of 256 is drawn at 768.
constexpr int oversampling = 3;
// Marks a texel that no triangle has covered. As the largest float, it loses to any real depth.
constexpr float nothing = std::numeric_limits<float>::max();
const vec3 ink = vec3(0x23, 0x18, 0x3A) / 255.0f;

/// Into a space where the camera looks along z.
mat3 ToView(const Shot& shot) {
    // The half turn brings the model's +z side round to face the camera, which looks along +z.
    const mat3 turn = glm::mat3_cast(Euler({-shot.pitch, 0, 0}) * Euler({0, 180 - shot.yaw, 0}));
    // The mirror acts first, in the model's own space, so that yaw and pitch stay as they are. It
    // also flips the winding of the triangles, which Draw allows for.
    return turn * mat3(glm::scale(mat4(1), {shot.isMirrored ? -1 : 1, 1, 1}));
}

/// Close to the game's toy shader, with the lights fixed to the camera.
vec3 Lit(vec3 paint, vec3 normal, float glow, float gloss) {
    // The key light stands up and to the left, on the viewer's side.
    const vec3 toKey = glm::normalize(vec3(-0.4f, 0.7f, -0.65f)), toEye(0, 0, -1);
    // Starting below 0 lets the light reach a little past the edge of the shadow: a surface
    // edge-on to it still gets about 13%.
    const float key = glm::smoothstep(-0.25f, 0.85f, glm::dot(normal, toKey));
    const vec3 fill =
        glm::mix(vec3(0.5f, 0.42f, 0.52f), vec3(0.56f, 0.62f, 0.76f), normal.y * 0.5f + 0.5f);
    vec3 colour = paint * (fill + vec3(0.58f, 0.51f, 0.37f) * key);

    // The cube below keeps this rim light near the silhouette: a normal 60 degrees from the eye
    // gets only 1/8 of it. It fades on faces that look down.
    const float edge = std::clamp(1 - glm::dot(normal, toEye), 0.0f, 1.0f);
    colour += vec3(0.45f, 0.55f, 0.65f) * (paint * 0.6f + 0.4f) * edge * edge * edge *
              std::clamp(normal.y + 0.7f, 0.0f, 1.0f);
    // Multiplied by the key light, so there is no highlight in full shade. Without gloss a faint
    // 0.04 remains.
    const float shine = glm::smoothstep(0.72f, 1.0f, glm::dot(glm::reflect(-toKey, normal), toEye));
    colour += shine * shine * key * (0.04f + gloss * 0.7f);
    // Full glow leaves out the lighting and shows the paint, slightly brightened.
    return glm::min(glm::mix(colour, paint * 1.15f + 0.08f, glow), 1.0f);
}

class Film {
public:
    explicit Film(const Shot& shot)
        : shot(shot),
          size(shot.size * oversampling),
          toView(ToView(shot)),
          depths(size * size, nothing),
          colours(size * size) {}

    void Draw(const Triangle& triangle) {
        const std::array corners{Project(triangle[0]), Project(triangle[1]), Project(triangle[2])};
        const auto twiceArea = [](vec2 a, vec2 b, vec2 c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        const float whole = twiceArea(corners[0], corners[1], corners[2]);
        // Skips triangles that face away, whose area has the other sign, and those with no area,
        // by which the shares below couldn't be divided.
        if ((shot.isMirrored ? -whole : whole) <= 0) return;

        const auto last = static_cast<float>(size - 1);
        // The box is cut to the picture, so the indices stay valid for a triangle that is partly
        // outside.
        const glm::ivec3 low =
            glm::clamp(glm::min(corners[0], glm::min(corners[1], corners[2])), 0.0f, last);
        const glm::ivec3 high =
            glm::clamp(glm::max(corners[0], glm::max(corners[1], corners[2])), 0.0f, last);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 at = vec2(x, y) + 0.5f;
                // Each share is the area opposite a corner over the whole, so they add up to 1,
                // and at the first corner they are (1, 0, 0). Dividing by the signed area makes
                // them positive inside for either winding.
                const vec3 share = vec3(twiceArea(at, corners[1], corners[2]),
                                        twiceArea(corners[0], at, corners[2]),
                                        twiceArea(corners[0], corners[1], at)) /
                                   whole;
                const float depth = glm::dot(share, {corners[0].z, corners[1].z, corners[2].z});
                // The small tolerance keeps rounding from leaving gaps along shared edges. At
                // equal depth the triangle drawn first stays.
                if (std::min({share.x, share.y, share.z}) < -1e-4f || depth >= depths[y * size + x])
                    continue;
                depths[y * size + x] = depth;
                colours[y * size + x] = Shade(triangle, share);
            }
        }
    }

    Picture Develop() const {
        Picture picture(size, size);
        const float radius = static_cast<float>(size) / 2;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (shot.isRound && glm::length(vec2(x, y) + 0.5f - radius) > radius) continue;
                // The cast cuts off the fraction, so adding a half rounds to the nearest.
                const glm::u8vec4 texel = Inked(x, y) * 255.0f + 0.5f;
                picture.At(x, y) = {texel.r, texel.g, texel.b, texel.a};
            }
        }
        // The ink and the round cut are already in at the large size, so shrinking applies to
        // their edges too.
        return picture.Shrunk(shot.size, shot.size);
    }

private:
    /// Texels from the top left, and depth in spans. The perspective is that of a long lens.
    vec3 Project(const Vertex& vertex) const {
        // After the division, the picture covers -0.5 to 0.5 around the centre.
        const vec3 at = toView * (vertex.position - shot.centre) / shot.span;
        // A point one span behind the centre shrinks to 1 / 1.2 of its size. The lower limit keeps
        // the divisor above 0 for points far in front.
        const vec2 flat = vec2(at.x, -at.y) / std::max(1 + at.z / 5, 0.1f);
        return {(flat + 0.5f) * static_cast<float>(size), at.z};
    }

    vec3 Shade(const Triangle& triangle, vec3 share) const {
        const auto mixed = [&](auto field) {
            return triangle[0].*field * share.x + triangle[1].*field * share.y +
                   triangle[2].*field * share.z;
        };
        const Paint paint = mixed(&Vertex::paint);
        // The paint's w says how far the shot's side colour tints it: 0 leaves the paint alone, 1
        // multiplies it fully.
        return Lit(vec3(paint) * glm::mix(vec3(1), shot.side, paint.w),
                   Direction(toView * mixed(&Vertex::normal)), mixed(&Vertex::glow),
                   mixed(&Vertex::gloss));
    }

    /// The depth of the nearest thing on a circle round a texel.
    float NearestAround(int x, int y, float radius) const {
        // Directions at 0, 30 and 60 degrees. Four quarter turns of each make the twelve samples
        // of the circle.
        constexpr std::array<vec2, 3> quarter{{{1, 0}, {0.866f, 0.5f}, {0.5f, 0.866f}}};
        float nearest = nothing;
        for (const vec2 way : quarter) {
            glm::ivec2 offset = glm::round(way * radius);
            for (int turn = 0; turn < 4; ++turn, offset = {-offset.y, offset.x}) {
                const glm::ivec2 at = glm::clamp(glm::ivec2(x, y) + offset, 0, size - 1);
                nearest = std::min(nearest, depths[at.y * size + at.x]);
            }
        }
        return nearest;
    }

    /// A bold line round the whole figure, and a thin one where one thing stands before another.
    vec4 Inked(int x, int y) const {
        const float width = shot.outline * static_cast<float>(size), depth = depths[y * size + x];
        // Without an outline, only covered texels are opaque.
        if (width == 0) return {colours[y * size + x], depth < nothing};
        const float beside = NearestAround(x, y, width * 0.45f);
        // The line lies outside the figure and covers none of it. Two circles are tried because a
        // thin part could slip between the samples of the wide one or lie inside it.
        if (depth == nothing)
            return {ink, beside < nothing || NearestAround(x, y, width) < nothing};
        // The inner line falls on the farther surface and grows with the step in depth: 0.045
        // spans give 0.75 * 0.5, or about 38% ink.
        return {glm::mix(colours[y * size + x], ink,
                         0.75f * glm::smoothstep(0.03f, 0.06f, depth - beside)),
                1};
    }

    // Only a reference, so the shot must outlive the film.
    const Shot& shot;
    // `size` and `toView` are declared before the buffers, whose lengths are worked out from
    // `size`.
    int size;
    mat3 toView;
    std::vector<float> depths;
    std::vector<vec3> colours;
};

}  // namespace

void Shot::Fit(const Triangles& triangles) {
    // Uses the yaw, pitch and mirror, so these must be set before fitting.
    const mat3 toView = ToView(*this);
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) bounds.Add(toView * vertex.position);
    }
    // The bounds are in view space, but Project subtracts the centre in the model's. The view
    // matrix only turns and mirrors, so its transpose undoes it.
    centre = glm::transpose(toView) * bounds.centre();
    // The margin lets the longer side fill about 88% of the picture.
    span = 1.14f * std::max(bounds.size().x, bounds.size().y);
}

Picture Photograph(const Triangles& triangles, const Shot& shot) {
    Film film(shot);
    for (const Triangle& triangle : triangles) film.Draw(triangle);
    return film.Develop();
}

}  // namespace gorath::bake
