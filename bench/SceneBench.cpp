/*
 * Times one world step with many updating components and reports the average number of allocations
 * in it. The components and their tasks are created first. Three steps then run before the timed
 * loop, which keeps first-frame work out of both figures.
 */
#include <benchmark/benchmark.h>

#include "base/reflect/Fields.h"
#include "bench/Allocations.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

class Ticker : public Component {
public:
    Task Nap(float seconds) {
        for (;;) co_await Seconds(seconds);
    }

private:
    void Update() override { age += Time::deltaTime(); }

    float age = 0;
};

/// One frame of that many updating components, a tenth of them with a waiting task.
void SceneUpdate(benchmark::State& state) {
    constexpr double frameSeconds = 1.0 / 60;
    World world;
    for (int i = 0; i < state.range(); ++i) {
        const Ref<Ticker> ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
        // With 10000 components the naps run from 0 to 9.99 seconds, so some are shorter than a
        // frame and others span hundreds.
        if (i % 10 == 0) ticker->StartTask(ticker->Nap(0.001f * static_cast<float>(i)));
    }
    for (int i = 0; i < 3; ++i) world.Step(frameSeconds);

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        world.Step(frameSeconds);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations),
                                     benchmark::Counter::kAvgIterations};
}
BENCHMARK(SceneUpdate)->Name("Scene/Update")->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
