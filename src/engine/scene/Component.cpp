/*
 * Turns changes in a component's state into its lifecycle callbacks, and forwards tasks, delayed
 * calls and frame callbacks to per-world services. SyncState is the centre: it compares what the
 * object and the enabled flag now call for with what was last recorded, and sends the difference.
 * Calling it with nothing changed sends nothing.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/Callbacks.h"
#include "engine/scene/internal/DelayedCalls.h"
#include "engine/scene/internal/TaskScheduler.h"

namespace gorath {
namespace {

std::string Describe(const Component& component) {
    const Ref<GameObject> object = component.gameObject();
    return (object ? object->path() : "(destroyed)") + ": " + TypeName(typeid(component));
}

}  // namespace

void Component::Describe(Fields<Component>& fields) {
    fields.Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    // Compared before the assignment below, so that only a real change raises the owner's shape
    // count.
    if (owner && isEnabled != value) owner->NoteShapeChanged();
    isEnabled = value;
    SyncState();
}

void Component::SyncState() {
    // Each callback may change the state again, so it is looked at anew after each.
    const auto isActive = [this] {
        return !isBeingDestroyed && owner && owner->activeInHierarchy();
    };
    if (!isAwake && isActive()) {
        // Set before Awake runs, so that a nested SyncState, say from SetEnabled inside Awake,
        // cannot send it twice.
        isAwake = true;
        RunGuarded(this, [this] { Awake(); });
    }
    if (!isActive()) StopAllTasks();
    // The exchange records the present state and yields the former one, so this fires only on the
    // step from active to inactive. It comes before OnDisable.
    if (std::exchange(wasActive, isActive()) && !isActive())
        RunGuarded(this, [this] { OnDeactivated(); });

    const bool shouldRun = isEnabled && isActive();
    if (shouldRun == isRunning) return;
    // Recorded before the callback. If OnEnable calls SetEnabled(false), the nested call sees true
    // here, leaves the lists and sends OnDisable before the outer call returns.
    isRunning = shouldRun;
    if (shouldRun) {
        World::Get<Callbacks>().Enter(*this);
        RunGuarded(this, [this] { OnEnable(); });
    } else {
        World::Get<Callbacks>().Leave(*this);
        RunGuarded(this, [this] { OnDisable(); });
    }
}

TaskHandle Component::StartTask(Task task) {
    if (!owner || !owner->activeInHierarchy()) {
        Log::Error(gorath::Describe(*this) + ": " + inactiveTaskMessage);
        return {};
    }
    return World::Get<TaskScheduler>().Start(*this, std::move(task));
}

void Component::StopAllTasks() {
    // The list is emptied before any task is stopped, so the loop walks a vector that nothing else
    // can reach.
    for (const TaskHandle& task : std::exchange(tasks, {})) task.Stop();
}

void Component::CallLater(std::string_view name, float delay, Action<> action) {
    CallRepeating(name, delay, 0, std::move(action));
}

void Component::CallRepeating(std::string_view name, float delay, float interval, Action<> action) {
    World::Get<DelayedCalls>().Add(*this, name, delay, interval, std::move(action));
}

void Component::CancelCalls(std::string_view name) {
    World::Get<DelayedCalls>().Cancel(*this, name);
}

bool Component::HasPendingCall(std::string_view name) const {
    return World::Get<DelayedCalls>().IsPending(*this, name);
}

// Reached only where a class does not override it; the first call then takes the component off
// that list. The three below work alike.
void Component::FixedUpdate() {
    World::Get<Callbacks>().Decline(*this, Callback::FixedUpdate);
}

void Component::Update() {
    World::Get<Callbacks>().Decline(*this, Callback::Update);
}

void Component::LateUpdate() {
    World::Get<Callbacks>().Decline(*this, Callback::LateUpdate);
}

void Component::OnEndOfFrame() {
    World::Get<Callbacks>().Decline(*this, Callback::EndOfFrame);
}

void LogEscaped(const Component* component, const std::exception& error) {
    Log::Error(component ? Describe(*component) + ": " + error.what() : error.what());
}

}  // namespace gorath
