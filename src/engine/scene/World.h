#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/SharedBox.h"
#include "base/Tracked.h"

namespace gorath {

/// The points of a frame at which the engine's systems work, in their order.
enum class FramePhase {
    /// Before any script: input, network messages, results of workers. Runs at time scale 0 too.
    Begin,
    /// After the scripts of each physics step.
    Physics,
    /// After updates, delayed calls and tasks.
    Tween,
    Animation,
    /// After late updates: layout, particles, sound.
    Late,
    /// Where a host draws, when it does.
    Draw,
    /// After the end-of-frame callbacks, before what was destroyed goes.
    End,
};

/// Something that takes part in every frame without being a component. It joins when
/// `World::Get` first makes it; within a phase, systems run in the order they joined.
class System : public Tracked {
public:
    virtual void OnPhase(FramePhase phase) = 0;
};

/// The running engine: it owns every object and all state that would otherwise be static. There is
/// one at a time, made by the host, and it belongs to the main thread.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    /// Quits if that has not happened, destroys every object and then the state, newest first.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static bool exists() { return instance != nullptr; }
    static World& current() { return instance ? *instance : ThrowMissing(); }

    /// This world's one `T`, made on first use.
    template <class T>
    static T& Get() {
        static const std::size_t slot = NewSlot();
        World& world = current();
        if (slot < world.slots.size() && world.slots[slot])
            return *static_cast<T*>(world.slots[slot]);
        T* made = static_cast<T*>(world.Adopt(slot, MakeBox<T>()));
        if constexpr (std::is_base_of_v<System, T>) world.Join(*made);
        return *made;
    }

    /// Runs one frame, `seconds` of real time after the last.
    void Step(double seconds);

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    /// Sends the quit notification, once.
    void NotifyQuit();

    /// Asks the host to end the run after this frame.
    void RequestQuit() { quitRequested = true; }
    bool isQuitRequested() const { return quitRequested; }
    bool isQuitting() const { return quitting; }

private:
    [[noreturn]] static World& ThrowMissing();
    static std::size_t NewSlot();

    void* Adopt(std::size_t slot, std::shared_ptr<void> state);
    void Join(System& system);
    void StepPhysics();
    void RunPhase(FramePhase phase);

    static World* instance;

    std::vector<void*> slots;
    std::vector<std::shared_ptr<void>> states;
    std::vector<System*> systems;
    bool quitRequested = false;
    bool quitting = false;
};

}  // namespace gorath
