#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"
#include "tests/support/game/NumberedList.h"

namespace gorath {
namespace {

/// An undrawn frame of scrolling fast, to and fro, through that many items.
void ListScroll(benchmark::State& state) {
    World world;
    NumberedList list(static_cast<int>(state.range()));
    list.view->SetAdapter(&list);

    float speed = 150;
    for (auto _ : state) {
        const float goal = list.view->scrollPosition() + speed;
        if (goal < 0 || goal > list.view->scrollViewHeight - list.view->viewLength())
            speed = -speed;
        list.view->rootPanel()->ScrollBy({0, speed});
        world.Step(1.0 / 60);
    }
    state.counters["rowObjects"] = list.rowsMade;
}
BENCHMARK(ListScroll)->Name("List/Scroll")->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
