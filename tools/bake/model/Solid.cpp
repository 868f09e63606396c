/*
 * Turns a placed surface into painted triangles bound to bones, then works on the triangles of
 * many solids together. `Painted` reads the style once and writes its values into each vertex, so
 * triangles share no vertices from there on. `VisibleTriangles` drops what other solids bury.
 * `BakeOcclusion` multiplies shade into the paint in place, so a second run would darken it again.
 */
#include "bake/model/Solid.h"

#include <cmath>
#include <map>

#include "bake/model/RayCaster.h"

namespace gorath::bake {
namespace {

/// How a shape's surface looks. Each list is a gradient along the shape.
struct Style {
    // Colour, gloss and the like are looked up through the scope, while stripes, gores and lining
    // are read from the entry alone. Unset numbers become a single zero and unset colour becomes
    // white, so `front()` and `Gradient` have something to read.
    Style(const Value& entry, const Scope& scope) {
        const auto isSet = [&](const char* name) {
            return scope.Find(name) && scope.Find(name)->IsSet();
        };
        const auto numbers = [&](const char* name) {
            return isSet(name) ? scope.Find(name)->Numbers() : std::vector{0.0f};
        };
        const auto paints = [](const Value& value) {
            return value.IsSet() ? value.Paints() : std::vector<Paint>();
        };
        color = isSet("color") ? scope.Find("color")->Paints() : std::vector{Paint(1, 1, 1, 0)};
        if (isSet("top")) top = scope.Find("top")->Paints();
        stripes = paints(entry["stripes"]);
        gores = paints(entry["gores"]);
        lining = paints(entry["lining"]);
        glow = numbers("glow");
        gloss = numbers("gloss");
        sway = numbers("sway");
        mottle = numbers("mottle").front();
        if (isSet("occlude")) occlude = numbers("occlude").front();
        isFaceted = numbers("flat").front() > 0;
    }

    // Gores replace stripes, and stripes replace the gradient. Both go by face and not by point,
    // which keeps their borders crisp. `top` then blends in as the normal turns up: none at 0.45,
    // half at 0.6, all from 0.75.
    Paint PaintAt(const Surface::Face& face, const Surface::Point& point, vec3 normal) const {
        Paint paint = Gradient(color, point.along);
        if (!stripes.empty()) paint = stripes[face.row % stripes.size()];
        if (!gores.empty()) paint = gores[face.column % gores.size()];
        if (!top.empty())
            paint = glm::mix(paint, top.front(), glm::smoothstep(0.45f, 0.75f, normal.y));
        if (mottle == 0) return paint;
        const float patchiness = Noise(point.position * 0.9f) + 0.7f * Noise(point.position * 5.0f);
        return {vec3(paint) * (1 + mottle * patchiness), paint.w};
    }

    std::vector<Paint> color, top, stripes, gores, lining;
    std::vector<float> glow, gloss, sway;
    float mottle = 0;
    float occlude = 1;
    bool isFaceted = false;
};

// With three bones, an `along` of 0.75 gives place 1.5: bones 1 and 2, blended by 0.5. At 1 both
// slots hold the last bone and the blend is 0. `along` must not be negative, since the place is
// cast to an unsigned index.
void Bind(Vertex& vertex, const std::vector<int>& bones, float along) {
    if (bones.empty()) return;
    const float place = along * static_cast<float>(bones.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(place), bones.size() - 1);
    vertex.bones = {bones[index], bones[std::min(index + 1, bones.size() - 1)]};
    vertex.blend = place - static_cast<float>(index);
}

bool IsSliver(const Triangle& triangle) {
    const vec3 origin = triangle[0].position;
    return glm::length(glm::cross(triangle[1].position - origin, triangle[2].position - origin)) <
           1e-7f;
}

bool IsInside(const Triangle& triangle, const RayCaster& solid) {
    // The edges' middles too, since the solid may be hollow between the corners.
    for (int corner = 0; corner < 3; ++corner) {
        const vec3 from = triangle[corner].position, to = triangle[(corner + 1) % 3].position;
        if (!solid.Encloses(from) || !solid.Encloses((from + to) / 2.0f)) return false;
    }
    return true;
}

/// The share of rays, spread as light would arrive, that meet something. Near things count most.
float Occlusion(const RayCaster& model, const Vertex& vertex, float reach) {
    constexpr int rays = 24;
    constexpr float goldenAngle = 2.399963f;
    // The slight tilt away from y keeps the cross product from vanishing when the normal points
    // straight up.
    const vec3 across = Direction(glm::cross(vertex.normal, vec3(0.01f, 1, 0.02f)), {1, 0, 0});
    const mat3 frame(across, glm::cross(vertex.normal, across), vertex.normal);
    float hidden = 0;
    for (float ray = 0.5f; ray < rays; ++ray) {
        // The square root spreads the rays evenly over a disc. Raised from there onto the
        // hemisphere, they crowd toward the normal, where light counts most.
        const float spread = std::sqrt(ray / rays), angle = ray * goldenAngle;
        const vec3 direction = frame * vec3(spread * std::cos(angle), spread * std::sin(angle),
                                            std::sqrt(1 - ray / rays));
        // Backs are passed through, so that a buried vertex does not smear black over its
        // triangles.
        const auto hit =
            model.Cast(vertex.position + vertex.normal * reach * 0.02f, direction, reach, true);
        // A hit at half of `reach` counts 0.75, and one at the full reach counts nothing.
        if (hit) hidden += 1 - (hit->distance / reach) * (hit->distance / reach);
    }
    return hidden / rays;
}

}  // namespace

Solid Solid::Painted(const Surface& surface, const Value& entry, const Scope& scope,
                     const std::vector<int>& bones) {
    const Style style(entry, scope);
    const auto normals = surface.Normals(style.isFaceted);
    Solid solid{.bones = bones, .isClosed = !surface.isSheet};
    for (std::size_t index = 0; index < surface.faces.size(); ++index) {
        const Surface::Face& face = surface.faces[index];
        Triangle front, back;
        for (int corner = 0; corner < 3; ++corner) {
            const Surface::Point& point = surface.points[face.corners[corner]];
            const vec3 normal = normals[index][corner];
            front[corner] = {point.position,
                             normal,
                             style.PaintAt(face, point, normal),
                             Gradient(style.glow, point.along),
                             Gradient(style.gloss, point.along),
                             Gradient(style.sway, point.along),
                             style.occlude};
            Bind(front[corner], bones, point.along);

            // The back takes the corners in reverse, so that its winding agrees with the turned
            // normal. `reverse` refers to the copy, so the front keeps its own normal and paint.
            Vertex& reverse = back[2 - corner] = front[corner];
            reverse.normal = -normal;
            if (!style.lining.empty()) reverse.paint = Gradient(style.lining, point.along);
        }
        if (IsSliver(front)) continue;
        solid.triangles.push_back(front);
        if (surface.isSheet) solid.triangles.push_back(back);
    }
    return solid;
}

Triangles VisibleTriangles(const std::vector<Solid>& solids) {
    std::vector<RayCaster> casters;
    for (const Solid& solid : solids) casters.emplace_back(solid.triangles);

    Triangles visible;
    for (std::size_t index = 0; index < solids.size(); ++index) {
        const Solid& solid = solids[index];
        const Bounds& own = casters[index].bounds();
        Triangles left = solid.triangles;
        // A solid on several bones can bend and bring buried parts to light, so the loop does not
        // run for it. The rest are tested only against closed solids with the same bones, which
        // move as one with them.
        for (std::size_t other = 0; other < solids.size() && solid.bones.size() <= 1; ++other) {
            const Bounds& theirs = casters[other].bounds();
            // The point of this box nearest to the other's centre lies in the other box exactly
            // when the two overlap. On one axis, 0 to 2 against 1 to 5 clamps the centre 3 to 2,
            // which is inside.
            const bool overlaps = theirs.Contains(glm::clamp(theirs.centre(), own.min, own.max));
            if (other == index || !overlaps || !solids[other].isClosed ||
                solids[other].bones != solid.bones)
                continue;
            std::erase_if(
                left, [&](const Triangle& triangle) { return IsInside(triangle, casters[other]); });
        }
        visible.insert(visible.end(), left.begin(), left.end());
    }
    return visible;
}

void BakeOcclusion(Triangles& triangles, float reach, float strength) {
    if (reach <= 0 || strength <= 0) return;
    const vec3 shade(0.36f, 0.26f, 0.44f);
    const RayCaster model(triangles);
    std::map<std::array<float, 6>, float> known;
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle) {
            const float share = vertex.occlude * (1 - vertex.glow);
            if (share <= 0) continue;
            const vec3 at = vertex.position, normal = vertex.normal;
            // Triangles carry their own copies of a shared corner, so the costly result is kept by
            // position and normal. Strength and share are applied afterwards, as copies may differ
            // in `occlude` and `glow`.
            const auto [entry, isNew] =
                known.try_emplace({at.x, at.y, at.z, normal.x, normal.y, normal.z});
            if (isNew) entry->second = Occlusion(model, vertex, reach);
            // A vertex that is half hidden at strength 1.2 gets 0.6, and a glow of 0.25 lowers
            // that to 0.45, so its red is multiplied by about 0.71. The fourth component stays as
            // it was.
            const float depth = std::min(entry->second * strength, 1.0f) * share;
            vertex.paint *= vec4(glm::mix(vec3(1), shade, depth), 1);
        }
    }
}

}  // namespace gorath::bake
