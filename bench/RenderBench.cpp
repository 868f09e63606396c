#include <benchmark/benchmark.h>

#include "base/reflect/Fields.h"
#include "bench/Frames.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

/// A frame of a battle's size without its rules: 30 units, two islands, effects and shadows.
void RenderCrowd(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    Instantiate(Resources::LoadTemplate("preview/crowd"));
    host.StepSeconds(1);
    const DrawStats stats = MeasureFrames(state, host);
    state.counters["shadowTriangles"] = stats.shadowTriangles;
}
BENCHMARK(RenderCrowd)
    ->Name("Render/Crowd")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// One stepped frame of that many busy particle systems that nobody looks at.
void UndrawnParticles(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    for (int i = 0; i < state.range(); ++i) {
        const Ref<ParticleSystem> system =
            GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
        system->loop = true;
        system->rate = 100;
        system->worldSpace = i % 2 == 0;
        system->Stop();
        system->Play();
    }
    for (auto _ : state) host.Step();
}
BENCHMARK(UndrawnParticles)
    ->Name("Render/UndrawnParticles")
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gorath
