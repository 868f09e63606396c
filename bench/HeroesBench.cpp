// The hero selection over the main menu: opened with a tap on the hero button, then the row of
// heroes gliding from one end to the other and back, every hero on screen in turn, stepped and
// drawn at 1280x720.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/MenuHost.h"
#include "engine/host/SteppedHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenElement.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/storage/SaveGame.h"
#include "screens/heroes/GorathSelectorController.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "screens/heroes/UIGorathSelectorController.h"

namespace gorath {
namespace {

/// Taps the hero button and steps until the selection takes input. The seconds it took on the
/// wall clock, or a negative number when it never did; `frames` counts the frames stepped.
double OpenSelection(SteppedHost& host, int& frames) {
    const Ref<GameObject> button = GameObject::Find("HeroButton");
    if (!button) return -1;
    const auto start = std::chrono::steady_clock::now();
    host.Tap(ScreenPointOf(*button).value());
    for (frames = 1; frames <= 2000; ++frames) {
        ThreadPooling::WaitForWorkers();
        host.Step();
        const Ref<UIGorathSelectorController> screen = FindComponent<UIGorathSelectorController>();
        // Every model in and skinned; the menu's fade may still be lifting.
        if (screen && screen->isInteractable) {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    return -1;
}

void HeroesCarousel(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    // Past the menu's question about notifications, which would stand in front of the button.
    SaveGame::LocalSettings().askedUserToEnableNotifications = true;
    if (!OpenMainMenu(host)) return state.SkipWithError("The menu did not show");
    int openFrames = 0;
    const double openSeconds = OpenSelection(host, openFrames);
    if (openSeconds < 0) return state.SkipWithError("The hero selection did not open");
    GorathSelectorController& carousel =
        *FindComponent<UIGorathSelectorController>()->gorathSelectorController;
    const auto& slots = carousel.slotControllers;

    bool toLast = true;
    DrawStats stats = host.Draw();
    for (auto _ : state) {
        if (!carousel.decelerateTween.isRunning()) {
            carousel.OnClickSetGorath(*(toLast ? slots.back() : slots.front())->gorathData);
            toLast = !toLast;
        }
        host.Step();
        stats = host.Draw();
    }
    state.counters["heroes"] = static_cast<double>(slots.size());
    state.counters["openSeconds"] = openSeconds;
    state.counters["openFrames"] = openFrames;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(HeroesCarousel)
    ->Name("Heroes/Carousel")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
