/*
 * Keeps the timetable of a particle system: when emission begins and ends, and until when
 * particles may be alive. Starting, stopping and clearing mostly move time stamps, and CatchUp
 * brings the particles up to date when they are asked for. A change that would alter how past time
 * is made up, such as a new start or the emission switch, therefore calls CatchUp first. `never`
 * lies before any time, so a system that has not started looks like one that is over.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace gorath {

template <>
struct Codec<FloatRange> {
    static void Read(FloatRange& range, const Json& json, ReadContext&) {
        // A single number sets both ends, so each particle draws the same value.
        if (json.isNumber()) return void(range = float(json.AsNumber()));
        const Json::Array& ends = json.AsArray();
        if (ends.size() != 2) throw JsonError("a range is a number or [min, max]");
        const auto a = float(ends[0].AsNumber());
        const auto b = float(ends[1].AsNumber());
        // Sorted, so [3, 1] reads as 1 to 3.
        range = {std::min(a, b), std::max(a, b)};
    }
    // Writes a pair even for a single value: 2 comes out as [2, 2], which reads back as equal.
    static Json Write(const FloatRange& range, const WriteContext&) {
        return Json::Array{range.min, range.max};
    }
};

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Add("time", &ParticleBurst::time);
    fields.Add("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Base<Renderer>();
    fields.Add("emission", &ParticleSystem::emission);
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("loop", &ParticleSystem::loop);
    fields.Add("prewarm", &ParticleSystem::prewarm);
    fields.Add("playOnAwake", &ParticleSystem::playOnAwake);
    fields.Add("startDelay", &ParticleSystem::startDelay);
    fields.Add("worldSpace", &ParticleSystem::worldSpace);
    fields.Add("unscaledTime", &ParticleSystem::unscaledTime);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
    fields.Add("rate", &ParticleSystem::rate);
    fields.Add("burst", &ParticleSystem::burst);
    fields.Add("bursts", &ParticleSystem::bursts);
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("radius", &ParticleSystem::radius);
    fields.Add("hollow", &ParticleSystem::hollow);
    fields.Add("angle", &ParticleSystem::angle);
    fields.Add("box", &ParticleSystem::box);
    fields.Add("startLifetime", &ParticleSystem::startLifetime);
    fields.Add("startSpeed", &ParticleSystem::startSpeed);
    fields.Add("startSize", &ParticleSystem::startSize);
    fields.Add("startRotation", &ParticleSystem::startRotation);
    fields.Add("spin", &ParticleSystem::spin);
    fields.Add("startColor", &ParticleSystem::startColor);
    fields.Add("randomColor", &ParticleSystem::randomColor);
    fields.Add("velocity", &ParticleSystem::velocity);
    fields.Add("gravity", &ParticleSystem::gravity);
    fields.Add("drag", &ParticleSystem::drag);
    fields.Add("orbit", &ParticleSystem::orbit);
    fields.Add("wobble", &ParticleSystem::wobble);
    fields.Add("sizeOverLife", &ParticleSystem::sizeOverLife);
    fields.Add("colorOverLife", &ParticleSystem::colorOverLife);
    fields.Add("alphaOverLife", &ParticleSystem::alphaOverLife);
    fields.Add("sprite", &ParticleSystem::sprite);
    fields.Add("additive", &ParticleSystem::additive);
    fields.Add("facing", &ParticleSystem::facing);
    fields.Add("stretch", &ParticleSystem::stretch);
    fields.Add("aspect", &ParticleSystem::aspect);
    fields.Operation("Emit", &ParticleSystem::Emit);
    // These are bound to the members that act on this system alone, unlike the public Play and
    // Stop, which take in the children by default.
    fields.Operation("Play", &ParticleSystem::StartEmitting);
    fields.Operation("Stop", &ParticleSystem::StopEmitting);
}
GORATH_REGISTER(ParticleSystem);

// The factor is odd, so different counts give different seeds. The product wraps as unsigned
// numbers do: the second seed is 1013904226.
std::uint32_t ParticleSystem::NextSeed() {
    struct Seeds {
        std::uint32_t issued = 0;
    };
    // Spread out, since the generator's first numbers follow its seed closely.
    return ++World::Get<Seeds>().issued * 2654435761u;
}

// The time stamps are all taken from this clock, so `unscaledTime` should not change while a
// system runs, or times from two clocks would be compared.
double ParticleSystem::now() const {
    return unscaledTime ? Time::realtimeSinceStartup() : Time::preciseTime();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // A system that was only hidden picks up where the clock has brought it, instead of starting
    // again.
    if (playOnAwake && !isHidden) StartEmitting();
    isHidden = false;
}

void ParticleSystem::OnDisable() {
    // If the object is still active, only this component was switched off: the time stamps stay
    // and the system plays on unseen.
    isHidden = gameObject()->activeInHierarchy();
    if (isHidden) return;
    // Must come before ClearParticles, which forgets `aliveUntil` only once the emission is over.
    emitsFrom = emitsUntil = never;
    ClearParticles();
}

void ParticleSystem::LateUpdate() {
    // Emission is made up for later, so the path of the emitter has to be noted as it moves. That
    // ends once all emission has been made, or when whatever is still owed would have died
    // already.
    if (worldSpace && emittedUntil < emitsUntil && now() < emitsUntil + startLifetime.max) {
        track.Record(now(), transform()->position(), startLifetime.max);
    }
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    // Systems on inactive objects are passed over by StartEmitting.
    for (ParticleSystem* system : Family(withChildren)) system->StartEmitting();
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->StopEmitting();
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->ClearParticles();
}

bool ParticleSystem::IsAlive(bool withChildren) {
    return std::ranges::any_of(Family(withChildren),
                               [](const ParticleSystem* system) { return system->isPlaying(); });
}

// Asks the clock alone and simulates nothing. A system that waits out its `startDelay` counts as
// playing too.
bool ParticleSystem::isPlaying() const {
    return now() < emitsUntil || now() < aliveUntil;
}

void ParticleSystem::StartEmitting() {
    if (now() < emitsUntil || !gameObject()->activeInHierarchy()) return;
    // What the last run still owes is made with its own times and track, before both are replaced.
    CatchUp();
    track.Clear();
    emitsFrom = now() + startDelay;
    emitsUntil = loop ? std::numeric_limits<double>::infinity() : emitsFrom + duration;
    // Started at 10 with a delay of 1, a duration of 2 and lifetimes up to 3, it emits from 11 to
    // 13 and is over at 16. The maximum keeps particles of an earlier run counted.
    aliveUntil = std::max(aliveUntil, emitsUntil + startLifetime.max);
    // Moves the start back by the longest lifetime, so the first catch-up has that much emission
    // to make.
    if (loop && prewarm) emitsFrom -= startLifetime.max;
    emittedUntil = emitsFrom;
}

void ParticleSystem::StopEmitting() {
    if (now() >= emitsUntil) return;
    emitsUntil = now();
    // Brings a loop's infinite end back to a real time: a particle born by now lasts at most one
    // longest lifetime more.
    aliveUntil = now() + startLifetime.max;
}

void ParticleSystem::ClearParticles() {
    live.clear();
    // Emission owed up to now is dropped, or the next catch-up would bring it back. The maximum
    // keeps a start that still lies ahead: cleared at 11, a system due to start at 12 stays at 12.
    emittedUntil = std::max(emittedUntil, now());
    if (now() >= emitsUntil) aliveUntil = never;
}

void ParticleSystem::SetEnableEmission(bool value) {
    if (value == emission) return;
    // The time gone by is made up for under the old setting before the new one applies.
    CatchUp();
    emission = value;
}

void ParticleSystem::Emit(int count) {
    // Brings the older particles up to now, so the new ones join them at the same moment.
    CatchUp();
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(now());
    aliveUntil = std::max(aliveUntil, now() + startLifetime.max);
}

// Gives out the list itself, brought up to date first, so changes made to it last.
std::vector<Particle>& ParticleSystem::particles() {
    CatchUp();
    return live;
}

}  // namespace gorath
