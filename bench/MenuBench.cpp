// The main menu as the player sees it between matches: the hero idling on its dais, the sky and
// the buttons, stepped and drawn at 1280x720.

#include <benchmark/benchmark.h>

#include "bench/Frames.h"
#include "bench/MenuHost.h"
#include "engine/host/SteppedHost.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

void MenuFrame(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    if (!OpenMainMenu(host)) return state.SkipWithError("The menu did not show");
    MeasureFrames(state, host);
}
BENCHMARK(MenuFrame)
    ->Name("Menu/Frame")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
