/*
 * Measures an offline battle held at a given number of units, once as a bare world step and once
 * as a stepped and drawn frame. Both benchmarks begin the match with StartBattle and warm it up by
 * alternating Reinforce with steps. They go on calling Reinforce before each measured step, so
 * that deaths do not thin out the fight. The step benchmark also counts remote calls and
 * allocations.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "bench/Allocations.h"
#include "engine/host/SteppedHost.h"
#include "engine/room/RoomClient.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"

namespace gorath {
namespace {

constexpr int heroWithEveryUnit = 5;
constexpr int warmUpSteps = 300;

/// Two players who do nothing, with villages that outlast any measurement.
void StartBattle(World& world) {
    StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
    // Changed after Init, which brings in the static data, and before the match begins.
    InterfaceStaticData::gameSettings()->unitSpawnTime = 0;
    PlayerGameSettings idle;
    idle.gorathID = heroWithEveryUnit;
    idle.startingHealth = 1'000'000'000;
    idle.maxMana = 10;
    idle.ancientUnit = -1;
    GorathConnector::instance()->InitOfflinePlay(idle, idle);
    Ref<GameSceneController> session;
    while (!session || !session->isInSession) {
        world.Step(Time::fixedDeltaTime);
        // Looked up again after each step, since the controller need not exist until the match has
        // got some way in.
        session = FindComponent<GameSceneController>();
    }
}

/// Replaces the fallen by units of any shipped kind, dropped into their own half of the field.
void Reinforce(std::size_t count) {
    const auto& kinds = InterfaceStaticData::units();
    const auto& lanes = LaneManager::instance()->laneControllers;
    // Only tops up and never removes units. No step runs inside the loop, so it relies on AddUnit
    // entering the new unit in allActiveUnits before it returns.
    while (UnitManager::instance()->allActiveUnits.size() < count) {
        // The size is one past the last index, so the integer Range has to leave out its upper
        // bound. By the same rule Range(1, 3) below picks 1 or 2.
        const UnitData& kind = *kinds[Random::Range(0, static_cast<int>(kinds.size()))];
        const LaneController& lane = *lanes[Random::Range(0, static_cast<int>(lanes.size()))];
        // On a lane 20 long this gives a place between 3 and 10.
        const float laneT = lane.maxDistance() * Random::Range(0.15f, 0.5f);
        UnitNetworkController::instance()->AddUnit(Random::Range(1, 3), kind.ID, lane.laneID,
                                                   TimeManager::networkTime(), laneT);
    }
}

/// A whole undrawn frame with one physics step in it, with that many units in a running fight.
void BattleStep(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range());
    World world;
    StartBattle(world);
    for (int i = 0; i < warmUpSteps; ++i) {
        Reinforce(count);
        world.Step(Time::fixedDeltaTime);
    }

    double calls = 0;
    double attacking = 0;
    double allocations = 0;
    double quietAllocations = 0;  // In steps without a remote call.
    // The handler holds a reference to the local count, which is why it is cleared before this
    // function returns.
    RoomClient::instance().OnCallSent.Connect([&](const RoomCall&) { ++calls; });
    for (auto _ : state) {
        // Topping up the units and counting the attackers stay outside the measured time.
        state.PauseTiming();
        Reinforce(count);
        attacking += static_cast<double>(
            std::ranges::count(UnitManager::instance()->allActiveUnits, UnitState::Attack,
                               [](const UnitController* unit) { return unit->state; }));
        state.ResumeTiming();

        // Both readings come after Reinforce, so whatever it allocates or sends is not put down to
        // the step.
        const double callsBefore = calls;
        const std::uint64_t before = AllocationCount();
        world.Step(Time::fixedDeltaTime);
        const auto made = static_cast<double>(AllocationCount() - before);
        allocations += made;
        // A step with 12 allocations and one remote call adds 12 to allocations and nothing to
        // quietAllocations.
        if (calls == callsBefore) quietAllocations += made;
    }
    RoomClient::instance().OnCallSent.Clear();
    state.counters["attacking"] = {attacking, benchmark::Counter::kAvgIterations};
    state.counters["calls"] = {calls, benchmark::Counter::kAvgIterations};
    // The sum is divided by all iterations, quiet or not: 40 quiet steps of 10 allocations in a
    // run of 100 report 4.
    state.counters["quietAllocations"] = {quietAllocations, benchmark::Counter::kAvgIterations};
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BattleStep)->Name("Battle/Step")->Arg(32)->Arg(255)->Unit(benchmark::kMillisecond);

/// The same fight stepped and drawn to the end at 1280x720. The counters are the worst frame's.
void BattleFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range());
    World world;
    SteppedHost host(world);
    StartBattle(world);
    for (int i = 0; i < warmUpSteps; ++i) {
        Reinforce(count);
        host.Step();
        // Drawing compiles the shaders and uploads the models that the fight needs.
        if (i % 20 == 0) host.Draw();
    }

    DrawStats worst;
    for (auto _ : state) {
        // Unlike in BattleStep, the reinforcements are part of the measured time here.
        Reinforce(count);
        host.Step();
        const DrawStats stats = host.Draw();
        // The two maxima are kept apart, so they may come from different frames.
        worst.drawCalls = std::max(worst.drawCalls, stats.drawCalls);
        worst.triangles = std::max(worst.triangles, stats.triangles);
    }
    state.counters["drawCalls"] = worst.drawCalls;
    state.counters["triangles"] = worst.triangles;
}
BENCHMARK(BattleFrame)
    ->Name("Battle/Frame")
    ->Arg(30)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
