// How live particles become quads.

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

/// The full width and height of a quad, as directions in the world.
struct Axes {
    Vector3 right;
    Vector3 up;
};

/// The particle with orbit and wobble put in. They depend on its age alone, and are only for show.
Particle Embellished(Particle particle, const ParticleSettings& settings, float unit) {
    // Works on a copy, so what is added here never feeds back into the simulation or adds up from
    // one drawing to the next.
    const float age = particle.startLifetime - particle.remainingLifetime;
    if (settings.orbit != 0) {
        const Quaternion turn = Quaternion::AngleAxis(settings.orbit * age, Vector3::up);
        const Vector3 arm = turn * (particle.position - particle.origin);
        particle.position = particle.origin + arm;
        // The turned velocity plus the speed of the turning itself, which needs radians. Without
        // the second part, quads that face their velocity would ignore the orbit.
        particle.velocity = turn * particle.velocity +
                            Vector3::Cross(Vector3::up, arm) * (settings.orbit * Math::Deg2Rad);
    }
    if (settings.wobble != 0) {
        // Taking off the sine at the start makes the stray 0 at birth, so a particle sets out from
        // where it was emitted. Halving keeps it within -1..1.
        const auto stray = [&](float pace, float shift) {
            const float start = particle.phase * shift;
            return (std::sin(start + age * pace) - std::sin(start)) / 2;
        };
        const Vector3 offset{stray(4.1f, 41), stray(2.3f, 97) / 2, stray(3.2f, 173)};
        // `velocity` is left alone, so quads that face it do not follow the wobble.
        particle.position += offset * (settings.wobble * unit);
    }
    return particle;
}

// Positive degrees turn from right toward up: at 90 the width points along the old up and the
// height along the old left.
Axes Rolled(Axes plane, float degrees, Vector2 size) {
    const float cos = std::cos(degrees * Math::Deg2Rad);
    const float sin = std::sin(degrees * Math::Deg2Rad);
    return {(plane.right * cos + plane.up * sin) * size.x,
            (plane.up * cos - plane.right * sin) * size.y};
}

// Only the part of the velocity that lies in the plane counts, so flying straight at the camera
// does not lengthen a quad. A height of 1 at a speed of 4 with a stretch of 0.5 becomes 3.
Axes Along(Axes screen, Vector3 velocity, Vector2 size, float stretch) {
    const Vector2 seen{Vector3::Dot(velocity, screen.right), Vector3::Dot(velocity, screen.up)};
    const float speed = seen.magnitude();
    // A particle at rest in the plane points up, which also avoids dividing by zero.
    const Vector2 way = speed > 0 ? seen / speed : Vector2::up;
    return {(screen.right * way.y - screen.up * way.x) * size.x,
            (screen.right * way.x + screen.up * way.y) * (size.y + speed * stretch)};
}

}  // namespace

void ParticleSystem::Submit(DrawList& list) {
    // Going through `particles()` catches the simulation up, so `live` can be read directly from
    // here on.
    if (particles().empty()) return;

    const Matrix4 localToWorld = transform()->localToWorld();
    // Particles simulated in world space already have world positions, so the object's matrix must
    // not move them again.
    const Matrix4 toWorld = worldSpace ? Matrix4::identity : localToWorld;
    const float scale = localToWorld.columns[1].magnitude();
    const Matrix4& camera = list.cameraToWorld();
    const Axes plane = facing == ParticleFacing::Ground
                           ? Axes{Vector3::right, Vector3::forward}
                           : Axes{camera.columns[0].xyz(), camera.columns[1].xyz()};
    const bool followsVelocity = facing == ParticleFacing::Velocity || stretch > 0;
    const Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
    const Vector2 pivot = sprite ? sprite->pivot() : Vector2::one / 2;
    // The width is the measure: a sprite 2 wide and 1 high gives 1 by 0.5 when `aspect` is 1. The
    // object's scale counts only for particles in its own space.
    const Vector2 proportions =
        Vector2{1, aspect * (sprite ? sprite->size().y / sprite->size().x : 1)} *
        (worldSpace ? 1 : scale);

    // Cleared rather than made anew, so both keep their memory between drawings.
    vertices.clear();
    indices.clear();
    for (const Particle& simulated : live) {
        // In local space the matrix scales the wobble later; in world space it has to be scaled
        // here.
        const Particle particle = Embellished(simulated, *this, worldSpace ? scale : 1);
        // Runs from 0 at birth to 1 at the end, which is where the curves and gradients are read.
        const float life = 1 - particle.remainingLifetime / particle.startLifetime;
        const Vector2 size = proportions * (particle.startSize * sizeOverLife.Evaluate(life));
        const Axes axes =
            followsVelocity ? Along(plane, toWorld.MultiplyVector(particle.velocity), size, stretch)
                            : Rolled(plane, particle.rotation, size);
        const Vector3 center = toWorld.MultiplyPoint(particle.position);
        Color color = particle.startColor * colorOverLife.Evaluate(life);
        color.a *= alphaOverLife.Evaluate(life);

        // Must come before the corners are added, while the vertex count is still the index of the
        // quad's first corner.
        AppendQuadIndices(indices, vertices.size());
        for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            const Vector2 offset = corner - pivot;
            vertices.push_back({center + axes.right * offset.x + axes.up * offset.y,
                                uv.min() + Vector2::Scale(corner, uv.size()), color, corner,
                                additive});
        }
    }

    const Texture* texture = sprite ? sprite->texture().get() : nullptr;
    // The texture stays null when the material has its own; the soft dot steps in only when
    // neither has one.
    if (!texture && !MaterialAt(0).mainTexture()) texture = Texture::SoftDot().get();
    SubmitBatch(list, {.vertices = vertices, .indices = indices, .texture = texture});
}

}  // namespace gorath
