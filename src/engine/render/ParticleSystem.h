#pragma once

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Track.h"

namespace gorath {

/// One live particle, in the space that its system simulates in.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    Color startColor = Color::white;
    float rotation = 0;
    float spin = 0;
    /// What it orbits.
    Vector3 origin;
    /// In 0..1; keeps neighbours from wobbling in step.
    float phase = 0;
};

/// Emits, moves and draws particles. Disabling it hides them; deactivating its object ends them.
///
/// Nothing is simulated until someone looks: motion has a closed form, so any stretch of time is
/// made up for in one step. Whether it is playing follows from the clock alone, and it has its own
/// source of chance, so the game runs the same whether it is drawn or not.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts the emission unless that is running. `withChildren` takes in the systems below.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    /// Emitting, or with particles that may still be alive.
    bool isPlaying() const;
    bool IsAlive(bool withChildren = true);
    /// While this is off the system plays on, but makes no particles by itself.
    bool enableEmission() const { return emission; }
    void SetEnableEmission(bool value);

    /// The live particles, to read or to change.
    std::vector<Particle>& particles();
    int particleCount() { return int(particles().size()); }

    void Submit(DrawList& list) override;

private:
    static constexpr double never = -std::numeric_limits<double>::infinity();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    double now() const;
    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void StartEmitting();
    void StopEmitting();
    void ClearParticles();

    void CatchUp();
    void EmitBetween(double from, double until);
    void Spawn(double birth);
    Particle NewParticle();
    Vector3 Acceleration() const;
    void Advance(Particle& particle, float seconds, Vector3 acceleration) const;
    float Chance();

    bool emission = true;
    bool isHidden = false;
    double emitsFrom = never;
    double emitsUntil = never;
    /// When the last particle is sure to be gone.
    double aliveUntil = never;
    /// The particles stand as they were at this time.
    double simulatedUntil = never;
    /// Emission before this time has been made, or cleared away.
    double emittedUntil = never;

    std::vector<Particle> live;
    Track track;
    std::minstd_rand chance{NextSeed()};
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;

    static std::uint32_t NextSeed();
};

}  // namespace gorath
