// The tournament's unlock as the player sees it, stepped and drawn at 1280x720: frames of the
// fly-by over the arena, and frames of the lit tablets waiting for the tap. And the profile's level
// track, rebuilt for every level of the shipped design as the level event does.

#include <benchmark/benchmark.h>

#include "app/GameManager.h"
#include "bench/Frames.h"
#include "bench/MenuHost.h"
#include "engine/host/SteppedHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "screens/leveltrack/LevelUpRewardsContainer.h"
#include "screens/popups/ProfilePopup.h"
#include "screens/unlock/UITournamentUnlockScreenController.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

/// Opens the celebration and steps to `seconds` after its push.
bool OpenUnlock(SteppedHost& host, double seconds) {
    if (!LoadOfflinePlayer(host)) return false;
    bool shown = false;
    UIController::instance()->screenManager->PushScreen<UITournamentUnlockScreenController>(
        [&](UITournamentUnlockScreenController*) { shown = true; });
    host.Step();
    if (!shown) return false;
    host.StepSeconds(seconds);
    host.Draw();
    return true;
}

void UnlockFrame(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    if (!OpenUnlock(host, static_cast<double>(state.range(0)))) {
        return state.SkipWithError("The celebration did not show");
    }
    MeasureFrames(state, host);
}
// A second into the fly-by, and with the tablets lit.
BENCHMARK(UnlockFrame)
    ->Name("TournamentUnlock/Frame")
    ->Arg(1)
    ->Arg(13)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void LevelTrackRebuild(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    if (!OpenMainMenu(host)) return state.SkipWithError("The menu did not show");
    UIController::instance()->otherPopupManager->CreateProfilePopup({}, {});
    host.Step();
    const auto popup = FindComponent<ProfilePopup>();
    const auto track = popup->GetComponentInChildren<LevelUpRewardsContainer>(true);
    const PlayerLevels levels = GameManager::PlayerProfile().Model->levels;
    for (auto _ : state) track->UpdateScrollData(levels);
    state.counters["rows"] = static_cast<double>(track->rows().size());
}
BENCHMARK(LevelTrackRebuild)
    ->Name("LevelTrack/Rebuild")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gorath
