// What a battle's worth of interface costs in a frame that is only stepped, and in one that is
// drawn.

#include <benchmark/benchmark.h>

#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/UiStage.h"

namespace gorath {
namespace {

/// The sampler's canvas with thirty rings, numbers and rows of dots, all on the move.
class BusyCanvas {
public:
    BusyCanvas() {
        const Transform& sampler =
            *Instantiate(Resources::LoadTemplate("preview/interface"))->transform();
        sampler.Find("Menu")->gameObject()->SetActive(false);
        Transform* canvas = sampler.FindDescendant("Canvas");
        for (int i = 0; i < 30; ++i) {
            for (const char* name : {"Ring", "Dots", "Dots"}) {
                movers.push_back(
                    Instantiate(canvas->Find(name)->GetComponent<LayoutRect>(), canvas));
            }
        }
        counter = canvas->GetComponentInChildren<Text>();
    }

    void Step() {
        ++frame;
        int place = frame;
        for (LayoutRect* mover : movers) {
            place += 37;
            mover->SetAnchoredPosition({-float(place % 1100), float(place % 300)});
        }
        counter->text = std::to_string(frame % 100);
        world.Step(1.0 / 60);
    }

private:
    World world;
    std::vector<Ref<LayoutRect>> movers;
    Ref<Text> counter;
    int frame = 0;
};

void Stepped(benchmark::State& state) {
    BusyCanvas canvas;
    for (auto _ : state) canvas.Step();
}
BENCHMARK(Stepped)->Name("Interface/Stepped")->Unit(benchmark::kMicrosecond);

/// Up to the finished batches, without GL.
void Built(benchmark::State& state) {
    BusyCanvas canvas;
    for (auto _ : state) {
        canvas.Step();
        UiStage::current().Build();
    }
}
BENCHMARK(Built)->Name("Interface/Built")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gorath
