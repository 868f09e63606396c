// The deck's unit list flung to and fro through all its rows, with their icons: a frame stepped but
// not drawn.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameManager.h"
#include "bench/MenuHost.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/deck/DeckListCell.h"
#include "screens/deck/DeckListContainer.h"
#include "screens/deck/UnitOrSpellSelectPopup.h"
#include "service/LocalPlayerManager.h"
#include "service/offline/DummyServerAdapter.h"
#include "ui/framework/UIController.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

void DeckScroll(benchmark::State& state) {
    World world;
    SteppedHost host(world);
    Screen::SetSize(1280, 720);
    if (!LoadOfflinePlayer(host)) return state.SkipWithError("The profile did not load");
    LocalPlayerManager& profile = GameManager::PlayerProfile();

    // A hero with every unit of the design data four times over, so that the list runs to far
    // more rows than a screenful.
    const auto hero = std::make_shared<Gorath>(*profile.Model->SelectedGorath->Gorath);
    // The hero is a copy, so emptying its list leaves the original hero's units alone. The unit
    // objects themselves are shared: 40 kinds that are not ancient would give 160 entries pointing
    // at 40 units.
    hero->units.clear();
    for (int copy = 0; copy < 4; ++copy)
        for (const auto& unit : profile.GameData()->AllUnits)
            if (!unit->ancient) hero->units.push_back(unit);
    profile.Model->SelectedGorath->Gorath = hero;

    UIController::instance()->otherPopupManager->CreateUnitOrSpellSelectPopup({}, {});
    const Ref<UnitOrSpellSelectPopup> popup = FindComponent<UnitOrSpellSelectPopup>();
    // The hero was swapped without any notice to the interface, so the change is announced by
    // hand, once the popup exists to hear it.
    profile.FireOnGorathSelectionChanged();
    host.Step(3);
    // The tap needs the tab's place on screen, hence the steps before it; value() throws if there
    // is no such point.
    host.Tap(ScreenPointOf(*popup->tab(0)->gameObject()).value());
    host.Step(3);
    ScrollView& view = *popup->units()->listView();

    float speed = 60;
    std::size_t rowObjects = 0;
    for (auto _ : state) {
        const float goal = view.scrollPosition() + speed;
        // Turns round before a move would overshoot either end. With 4000 of content in a view of
        // 600 the limit is 3400: at 3360 the goal would be 3420, so the speed becomes -60 and the
        // list goes to 3300.
        if (goal < 0 || goal > view.listViewBounds().size().y - view.viewLength()) speed = -speed;
        view.rootPanel()->ScrollBy({0, speed});
        host.Step();
        // Keeps the highest number of cell objects seen in any frame, to be set against the number
        // of rows in the list.
        rowObjects = std::max(rowObjects, FindComponents<DeckListCell>(true).size());
    }
    state.counters["rows"] = static_cast<double>(popup->units()->contentList().size() - 1);
    state.counters["rowObjects"] = static_cast<double>(rowObjects);
}
BENCHMARK(DeckScroll)->Name("Deck/Scroll")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
