#include "engine/scene/World.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/internal/Callbacks.h"
#include "engine/scene/internal/Clock.h"
#include "engine/scene/internal/DelayedCalls.h"
#include "engine/scene/internal/Hierarchy.h"
#include "engine/scene/internal/SceneLoader.h"
#include "engine/scene/internal/TaskScheduler.h"

namespace gorath {

World* World::instance = nullptr;

World::World(std::uint64_t seed) {
    if (instance) throw std::logic_error("There is a world already");
    instance = this;
    // A world is one run of the game, so what was logged once is news again.
    Log::ForgetWrittenOnce();
    // Made first so that they go last: any other state may use them while it is destroyed.
    Get<Clock>();
    Random::Seed(seed);
    Get<Callbacks>();
    Get<TaskScheduler>();
    Get<DelayedCalls>();
    Get<Hierarchy>();
}

World::~World() {
    NotifyQuit();
    Get<Hierarchy>().DestroyEverything();
    systems.clear();
    while (!states.empty()) {
        const std::shared_ptr<void> last = std::move(states.back());
        states.pop_back();
        std::ranges::replace(slots, last.get(), nullptr);
    }
    instance = nullptr;
}

World& World::ThrowMissing() {
    throw std::logic_error("The engine is used without a world");
}

std::size_t World::NewSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void* World::Adopt(std::size_t slot, std::shared_ptr<void> state) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = state.get();
    states.push_back(std::move(state));
    return slots[slot];
}

void World::Join(System& system) {
    systems.push_back(&system);
}

void World::Step(double seconds) {
    Callbacks& callbacks = Get<Callbacks>();
    TaskScheduler& tasks = Get<TaskScheduler>();

    Get<Clock>().BeginFrame(seconds);
    callbacks.RunStarts();
    RunPhase(FramePhase::Begin);
    StepPhysics();

    callbacks.Run(Callback::Update);
    Get<DelayedCalls>().RunDue();
    tasks.Resume(TaskPhase::Frame);
    RunPhase(FramePhase::Tween);
    RunPhase(FramePhase::Animation);

    callbacks.Run(Callback::LateUpdate);
    RunPhase(FramePhase::Late);
    RunPhase(FramePhase::Draw);

    tasks.Resume(TaskPhase::EndOfFrame);
    callbacks.Run(Callback::EndOfFrame);
    RunPhase(FramePhase::End);

    Get<Hierarchy>().DestroyDoomed();
    SceneLoader& loader = Get<SceneLoader>();
    loader.Advance();
    Get<Hierarchy>().FreeDestroyed();
    // Once the old scenes are freed, before the new one has drawn or loaded more.
    if (std::exchange(loader.hasReplaced, false)) Resources::ReleaseUnused();
}

void World::StepPhysics() {
    Clock& clock = Get<Clock>();
    while (clock.BeginPhysicsStep()) {
        Get<Callbacks>().Run(Callback::FixedUpdate);
        RunPhase(FramePhase::Physics);
        Get<TaskScheduler>().Resume(TaskPhase::PhysicsStep);
    }
}

void World::RunPhase(FramePhase phase) {
    // By index: a system may make another.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        try {
            systems[i]->OnPhase(phase);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
}

void World::NotifyFocus(bool hasFocus) {
    Get<Callbacks>().NotifyFocus(hasFocus);
}

void World::NotifyPause(bool isPaused) {
    Get<Callbacks>().NotifyPause(isPaused);
}

void World::NotifyQuit() {
    if (std::exchange(quitting, true)) return;
    Get<Callbacks>().NotifyQuit();
}

}  // namespace gorath
