#pragma once

#include <memory>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Gradient.h"
#include "base/math/Vector3.h"
#include "base/reflect/Enum.h"

namespace gorath {

template <class T>
class Fields;
class Sprite;

/// A value that each particle draws for itself. Content writes `2` or `[1, 3]`.
struct FloatRange {
    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    constexpr float At(float share) const { return min + (max - min) * share; }
    constexpr FloatRange operator-() const { return {-max, -min}; }
    constexpr bool operator==(const FloatRange&) const = default;

    float min;
    float max;
};

/// Where particles start and which way they go, in the system's own space.
GORATH_NAMED_ENUM(EmitterShape,
                  /// Outward.
                  Sphere,
                  /// The upper half of that.
                  Hemisphere,
                  /// From a level disc, up along y within `angle`.
                  Cone,
                  /// From a level disc, outward.
                  Circle,
                  /// From within `box`, up along y within `angle`.
                  Box);

GORATH_NAMED_ENUM(ParticleFacing, Camera,
                  /// Lying level.
                  Ground,
                  /// Toward the camera, with the sprite's top in the direction of travel.
                  Velocity);

struct ParticleBurst {
    static void Describe(Fields<ParticleBurst>& fields);

    /// Seconds into each round.
    float time = 0;
    int count = 1;
};

/// All that content says about a particle system. Lengths are in its own space, angles in degrees.
struct ParticleSettings {
    /// One round of emission, in seconds.
    float duration = 1;
    bool loop = false;
    /// A loop starts as though it had been running for long.
    bool prewarm = false;
    bool playOnAwake = true;
    float startDelay = 0;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;
    bool unscaledTime = false;
    int maxParticles = 500;

    /// Particles a second.
    float rate = 0;
    /// Particles at the start of each round.
    int burst = 0;
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// Starts them on the rim of the shape instead of within it.
    bool hollow = false;
    float angle = 0;
    Vector3 box;

    FloatRange startLifetime = 1;
    FloatRange startSpeed;
    FloatRange startSize = 1;
    FloatRange startRotation;
    /// Degrees a second.
    FloatRange spin;
    Color startColor = Color::white;
    /// Each particle takes a random point of this, times `startColor`.
    Gradient randomColor;

    /// Added to each particle's velocity at its start.
    Vector3 velocity;
    /// Down in the world; negative rises.
    float gravity = 0;
    /// How fast speed is lost: after 1 / drag seconds about a third is left.
    float drag = 0;
    /// Degrees a second round the y axis of where it was emitted from.
    float orbit = 0;
    /// How far it strays from its path.
    float wobble = 0;

    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;
    /// Multiplies the alpha of the colour.
    Curve alphaOverLife = Curve::Constant(1);

    /// Without one, the material's texture or else a soft dot.
    std::shared_ptr<Sprite> sprite;
    /// From 0, which covers what lies behind, to 1, which only adds light.
    float additive = 0;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Faces the velocity, and grows by the way travelled in this many seconds.
    float stretch = 0;
    /// Height over width, beyond the sprite's own.
    float aspect = 1;
};

}  // namespace gorath
