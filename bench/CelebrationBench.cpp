// The reward celebration over the main menu: frames while a page's item opens, and what one run
// of many celebrations leaves behind in memory.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "bench/MenuHost.h"
#include "engine/host/SteppedHost.h"
#include "engine/scene/World.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/UIController.h"
#include "ui/framework/root/GlobalModuleManager.h"

namespace gorath {
namespace {

double ResidentMiB() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

/// A celebration of one box, run to the tap.
class Celebrating {
public:
    /// With `draws`, each page is drawn once it waits for its tap, and the menu once the
    /// celebration has gone, so that what drawing keeps is counted too.
    explicit Celebrating(SteppedHost& host, bool draws = false) : host(host), draws(draws) {
        UIController& ui = *UIController::instance();
        const auto* screen = dynamic_cast<FrontScreen*>(ui.screenManager->currentScreen.get());
        celebration = ui.globalModuleManager->CreateGlobalModule<MysteryBoxCelebration>(
            screen ? screen->fancyBackgroundHolder.get() : nullptr);
    }

    /// False when the page never came to wait for its tap.
    bool ShowPage() {
        ended = false;
        celebration->Show([this] { ended = true; },
                          {std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, 50)},
                          true);
        for (int frame = 0; frame < 600 && !celebration->waitingForTap(); ++frame) host.Step();
        if (draws) host.Draw();
        return celebration->waitingForTap();
    }

    void Tap() { celebration->OnBackPressed(false); }

    bool StepToTheEnd() {
        for (int frame = 0; frame < 600 && !ended; ++frame) host.Step();
        celebration->Hide();
        if (draws) host.Draw();
        return ended;
    }

    bool ended = false;

private:
    SteppedHost& host;
    bool draws;
    Ref<MysteryBoxCelebration> celebration;
};

void CelebrationOpen(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    if (!OpenMainMenu(host)) return state.SkipWithError("The menu did not show");
    Celebrating celebrating(host);
    DrawStats stats{};
    bool opening = false;
    for (auto _ : state) {
        if (!opening || celebrating.ended) {
            state.PauseTiming();
            celebrating.StepToTheEnd();
            if (!celebrating.ShowPage()) return state.SkipWithError("No page waited for a tap");
            celebrating.Tap();
            opening = true;
            state.ResumeTiming();
        }
        host.Step();
        stats = host.Draw();
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(CelebrationOpen)
    ->Name("Celebration/Open")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void CelebrationMemory(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    if (!OpenMainMenu(host)) return state.SkipWithError("The menu did not show");
    Celebrating celebrating(host, true);
    const auto once = [&] {
        if (!celebrating.ShowPage()) return false;
        celebrating.Tap();
        return celebrating.StepToTheEnd();
    };
    // The first brings in the templates, which stay loaded.
    if (!once()) return state.SkipWithError("The first celebration did not end");
    const double before = ResidentMiB();
    int runs = 0;
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) {
            if (!once()) return state.SkipWithError("A celebration did not end");
            ++runs;
        }
    }
    state.counters["celebrations"] = runs;
    state.counters["rssGrowthMiB"] = ResidentMiB() - before;
}
BENCHMARK(CelebrationMemory)->Name("Celebration/Memory")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gorath
