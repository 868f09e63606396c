// How particles are born and how they move.

#include <algorithm>
#include <cmath>

#include "base/math/Ray.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

/// Keeps a looping system without a duration from having endless rounds.
constexpr float shortestRound = 0.01f;

// A share of 0..1 becomes a turn about the Y axis, so 0.25 points along +Z.
Vector3 LevelDirection(float share) {
    const float turn = share * 2 * Math::Pi;
    return {std::cos(turn), 0, std::sin(turn)};
}

/// The unit vector of that height that lies above or below `level`.
Vector3 Raised(Vector3 level, float height) {
    // The level part shrinks as the height grows, which keeps the length at one: a height of 0.6
    // leaves 0.8. The height must stay within -1..1, or the root is of a negative number.
    return (level * std::sqrt(1 - height * height)).WithY(height);
}

/// A start and a direction, spread evenly over the shape by `chance`, which gives 0..1.
Ray Launch(const ParticleSettings& emitter, auto chance) {
    const Vector3 level = LevelDirection(chance());
    const auto reach = [&](float dimensions) {
        // Without the root, starts would crowd at the centre. In a disc a chance of 0.25 reaches
        // half the radius, and that inner half holds just a quarter of the area.
        return emitter.radius * (emitter.hollow ? 1 : std::pow(chance(), 1 / dimensions));
    };
    const auto withinAngle = [&] {
        // Equal steps in height cover equal areas of a sphere, so the height is drawn rather than
        // the angle. At 60 degrees it lies between 1 and 0.5, and a chance of 0.5 gives 0.75.
        return Raised(level, Math::Lerp(1, std::cos(emitter.angle * Math::Deg2Rad), chance()));
    };
    switch (emitter.shape) {
        case EmitterShape::Cone: return {level * reach(2), withinAngle()};
        case EmitterShape::Circle: return {level * reach(2), level};
        case EmitterShape::Box: {
            // Shifts the shares to -0.5..0.5, which centres the box on the origin: a size of 4
            // spans -2 to 2.
            const Vector3 share = Vector3{chance(), chance(), chance()} - Vector3::one / 2;
            return {Vector3::Scale(share, emitter.box), withinAngle()};
        }
        case EmitterShape::Hemisphere:
        case EmitterShape::Sphere: break;
    }
    const float lowest = emitter.shape == EmitterShape::Sphere ? -1 : 0;
    const Vector3 outward = Raised(level, Math::Lerp(lowest, 1, chance()));
    return {outward * reach(3), outward};
}

}  // namespace

float ParticleSystem::Chance() {
    return float(double(chance()) / std::minstd_rand::max());
}

// Survivors are moved before anything is emitted, because Spawn ages a new particle by itself; the
// other order would move it twice.
void ParticleSystem::CatchUp() {
    const double time = now();
    if (!live.empty() && time > simulatedUntil) {
        const auto seconds = float(time - simulatedUntil);
        std::erase_if(live, [&](const Particle& p) { return p.remainingLifetime <= seconds; });
        const Vector3 acceleration = Acceleration();
        for (Particle& particle : live) Advance(particle, seconds, acceleration);
    }
    // Must be set ahead of EmitBetween, since Spawn measures a particle's age against it.
    simulatedUntil = time;

    // What was born longer ago than a lifetime need never be made.
    const double from = std::max({emittedUntil, emitsFrom, time - startLifetime.max});
    const double until = std::min(time, emitsUntil);
    if (emission && from < until) EmitBetween(from, until);
    // Moves on even while emission is off, so switching it on later releases no backlog.
    emittedUntil = std::max(emittedUntil, until);
}

void ParticleSystem::EmitBetween(double from, double until) {
    const double round = std::max(duration, shortestRound);
    const auto emitBurst = [&](ParticleBurst next, double roundStart) {
        const double birth = roundStart + next.time;
        // A birth exactly at `until` is left to the next call, which starts from there, so no
        // burst comes twice.
        if (birth < from || birth >= until) return;
        for (int i = 0; i < std::min(next.count, maxParticles); ++i) Spawn(birth);
    };
    // Starts with the round that `from` falls in: with rounds of 2 s, 5 s after emitsFrom, that is
    // n = 2, begun at 4 s.
    for (double n = std::floor((from - emitsFrom) / round); emitsFrom + n * round < until; ++n) {
        emitBurst({0, burst}, emitsFrom + n * round);
        for (const ParticleBurst& next : bursts) emitBurst(next, emitsFrom + n * round);
        if (!loop) break;
    }

    if (rate <= 0) return;
    // Counted rather than timed, so that rounding can neither skip one nor make one twice.
    const auto countBy = [&](double time) { return std::floor((time - emitsFrom) * rate + 0.5); };
    // Particle n is due in the middle of its interval. At a rate of 10, the first 0.3 s count up
    // to 3 and give births at 0.05, 0.15 and 0.25.
    for (double n = countBy(from), end = countBy(until); n < end; ++n) {
        // Rounding could put a birth just past `until`; the cap keeps its age from being negative.
        Spawn(std::min(emitsFrom + (n + 0.5) / rate, until));
    }
}

Particle ParticleSystem::NewParticle() {
    const Ray launch = Launch(*this, [this] { return Chance(); });
    const float lifetime = startLifetime.At(Chance());
    return {.position = launch.origin,
            .velocity = launch.direction * startSpeed.At(Chance()) + velocity,
            .startLifetime = lifetime,
            .remainingLifetime = lifetime,
            .startSize = startSize.At(Chance()),
            .startColor = startColor * randomColor.Evaluate(Chance()),
            .rotation = startRotation.At(Chance()),
            .spin = spin.At(Chance()),
            .phase = Chance()};
}

void ParticleSystem::Spawn(double birth) {
    if (int(live.size()) >= maxParticles) return;
    Particle particle = NewParticle();
    const auto age = float(simulatedUntil - birth);
    // CatchUp reaches back by the longest lifetime, but this particle may have drawn a shorter
    // one.
    if (age >= particle.remainingLifetime) return;

    if (worldSpace) {
        const Matrix4 toWorld = transform()->localToWorld();
        const bool isTracked = age > 0 && !track.samples().empty();
        // A late birth starts where the emitter was at that time, so a moving emitter leaves a
        // trail and not a clump. Rotation and scale are still those of now.
        particle.origin = isTracked ? track.PositionAt(birth) : toWorld.translation();
        particle.position = particle.origin + toWorld.MultiplyVector(particle.position);
        particle.velocity = toWorld.MultiplyVector(particle.velocity);
        particle.startSize *= toWorld.columns[1].magnitude();
    }
    Advance(particle, age, Acceleration());
    live.push_back(particle);
}

Vector3 ParticleSystem::Acceleration() const {
    if (gravity == 0) return {};
    const Matrix4 toWorld = transform()->localToWorld();
    const Vector3 pull = Vector3::down * (gravity * toWorld.columns[1].magnitude());
    // Local particles are drawn through the transform, so the pull is turned back into local space
    // to point down in the world.
    return worldSpace ? pull : toWorld.inverse().MultiplyVector(pull);
}

void ParticleSystem::Advance(Particle& particle, float seconds, Vector3 acceleration) const {
    if (drag > 0.01f) {
        const Vector3 terminal = acceleration / drag;
        const Vector3 excess = particle.velocity - terminal;
        // Drag takes the velocity toward `terminal` exponentially, and this is the share of the
        // excess lost, for a step of any length. With a drag of 2 over 0.5 s it is about 0.63.
        const float lost = -std::expm1(-drag * seconds);
        particle.position += terminal * seconds + excess * (lost / drag);
        particle.velocity -= excess * lost;
    } else {
        // Needs the velocity from before the step; updating that first would count the
        // acceleration's part three times over.
        particle.position += (particle.velocity + acceleration * (seconds / 2)) * seconds;
        particle.velocity += acceleration * seconds;
    }
    particle.rotation += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
}

}  // namespace gorath
