// The main menu as the player sees it between matches: the hero idling on its dais, the sky and
// the buttons, stepped and drawn at 1280x720.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameManager.h"
#include "engine/host/SteppedHost.h"
#include "engine/scene/World.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "screens/mainmenu/FrontScreen.h"
#include "service/LocalPlayerManager.h"
#include "service/offline/DummyServerAdapter.h"
#include "ui/framework/UIController.h"

namespace gorath {
namespace {

void MenuFrame(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    Strings::Init();
    Strings::SetLanguage(Strings::DefaultLanguage());
    Globals::SetServerState(Globals::ServerState::LOCAL);
    const auto service = std::make_shared<DummyServerAdapter>();
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    profile.SetServer(service);
    service->GetGameSettings([&](const DownloadResult&, const std::shared_ptr<GameData>& data) {
        GameData::SetCurrent(data);
        profile.SetGameData(data);
    });
    bool loaded = false;
    profile.LoadUser([&](const DownloadResult&, const auto&) { loaded = true; });
    bool pushed = false;
    bool shown = false;
    for (int frame = 0; frame < 2000 && !shown; ++frame) {
        ThreadPooling::WaitForWorkers();
        host.Step();
        if (loaded && !pushed) {
            pushed = true;
            UIController::instance()->screenManager->PushScreen<FrontScreen>(
                [&](FrontScreen*) { shown = true; });
        }
    }
    if (!shown) return state.SkipWithError("The menu did not show");
    // Past the intro, and drawn once, so that shaders and models are in.
    host.StepSeconds(2);
    DrawStats stats = host.Draw();

    for (auto _ : state) {
        host.Step();
        stats = host.Draw();
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(MenuFrame)
    ->Name("Menu/Frame")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
