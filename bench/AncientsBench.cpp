// The door screen before a match: three doors with their chains, cracks and gems, an ancient unit
// idling behind each and a select button under it, stepped and drawn at 1280x720 while its
// countdown is held.

#include <benchmark/benchmark.h>

#include "app/GameManager.h"
#include "bench/MenuHost.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "foundation/flow/ThreadPooling.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "service/LocalPlayerManager.h"
#include "service/model/LocalPlayer.h"
#include "ui/framework/UIController.h"

namespace gorath {
namespace {

void AncientsDoors(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    Screen::SetSize(1280, 720);
    if (!LoadOfflinePlayer(host)) return state.SkipWithError("The profile did not load");
    LocalPlayer& player = *GameManager::PlayerProfile().Model;
    player.TutorialCompleted = true;
    player.TipsSeen.insert("AncientUnitUnlock_3");

    Ref<UIAncientScreenController> screen;
    UIController::instance()->screenManager->PushScreen<UIAncientScreenController>(
        [&](UIAncientScreenController* shown) { screen = shown; });
    for (int frame = 0; frame < 2000 && !(screen && screen->_shouldUpdateProgressBar); ++frame) {
        ThreadPooling::WaitForWorkers();
        host.Step();
    }
    if (!screen || !screen->_shouldUpdateProgressBar)
        return state.SkipWithError("The doors did not open");
    // The camera's fly-in has come to rest.
    host.StepSeconds(3);
    screen->_totalLoadingTime = UIAncientScreenController::countdownSeconds;

    int units = 0;
    for (const auto& door : screen->doors)
        if (door->ancientUnit) ++units;
    DrawStats stats = host.Draw();
    for (auto _ : state) {
        screen->_totalLoadingTime = UIAncientScreenController::countdownSeconds;
        host.Step();
        stats = host.Draw();
    }
    state.counters["units"] = units;
    state.counters["buttons"] = static_cast<double>(screen->buttons.size());
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(AncientsDoors)
    ->Name("Ancients/Doors")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
