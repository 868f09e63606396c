/*
 * Measures a world step while the tournament popup's world board scrolls back and forth. The setup
 * connects the offline profile, creates the popup, switches to the world tab and lets it settle
 * before the list is fetched and the loop begins.
 */
#include <benchmark/benchmark.h>

#include "drive/gallery/OfflineProfile.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "screens/leaderboard/LeaderBoardCell.h"
#include "screens/leaderboard/LeaderBoardContainer.h"
#include "screens/tournament/TournamentPopup.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

/// An undrawn frame of the world board, its rows with their flags, flung to and fro.
void LeaderboardScroll(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    drive::OfflineProfile::Connect(host);
    UIController& ui = *UIController::instance();
    ui.otherPopupManager->CreateTournamentPopup({});
    host.Step();
    // Runs the button's handler directly, without a tap on the screen.
    GameObject::Find("Tabs/World")->GetComponent<Button>()->onClick();
    drive::OfflineProfile::Settle(host, 1);
    const Ref<ScrollView> list =
        GameObject::Find("TournamentPopup")->GetComponent<TournamentPopup>()->worldBoard()->list();

    float speed = 90;
    for (auto _ : state) {
        const float goal = list->scrollPosition() + speed;
        // The sign flips before the move, so a step never aims past an end. At position 0 with
        // speed -90 the goal is -90, so the list moves to 90 instead.
        if (goal < 0 || goal > list->scrollViewHeight - list->viewLength()) speed = -speed;
        list->rootPanel()->ScrollBy({0, speed});
        world.Step(1.0 / 60);
    }
    state.counters["rows"] =
        static_cast<double>(GameManager::PlayerProfile().Model->GlobalLeaderBoard.Players.size());
    // Counts the cell objects under the interface, to compare with the number of players above.
    state.counters["rowObjects"] =
        static_cast<double>(ui.gameObject()->GetComponentsInChildren<LeaderBoardCell>(true).size());
}
BENCHMARK(LeaderboardScroll)->Name("Leaderboard/Scroll")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
