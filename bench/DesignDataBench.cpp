#include <benchmark/benchmark.h>

#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"

namespace gorath {
namespace {

/// From the shipped file to a built read model.
void LoadDesignData(benchmark::State& state) {
    for (auto _ : state) {
        const auto designData = StaticDataManager::ReadBuiltIn();
        auto model = GameData::Convert(designData);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(LoadDesignData)->Name("DesignData/Load")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
