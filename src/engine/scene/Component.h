#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Task.h"

namespace gorath {

class BoxCollider;

/// A part of a `GameObject`: its data, and what it does at the points of a frame.
///
/// An exception that escapes a callback is logged with the object's path, and the frame goes on.
/// The constructor runs before the component has an object; set-up belongs in `Awake`.
class Component : public Object {
public:
    static void Describe(Fields<Component>& fields);

    Ref<GameObject> gameObject() const { return owner; }
    Ref<Transform> transform() const { return owner->transform(); }
    const std::string& name() const { return owner->name(); }
    const TypeInfo& type() const { return *typeInfo; }
    /// This component as the record that `type()` describes.
    void* record() { return dynamic_cast<void*>(this); }

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool isActiveAndEnabled() const { return isRunning; }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return owner->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return owner->GetComponentInParent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return owner->GetComponents<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return owner->GetComponentsInChildren<T>(includeInactive);
    }

    /// What the log says, after the component's path and ": ", of a task that an inactive object
    /// cannot run.
    static constexpr const char* inactiveTaskMessage = "cannot start a task on an inactive object";

    /// Runs the task's first step at once. Deactivating the object ends its tasks for good;
    /// disabling the component does not. An inactive object logs an error and starts nothing.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// Calls after `delay` seconds of scaled time, even on an inactive object, unless cancelled.
    void CallLater(std::string_view name, float delay, Action<> action);
    void CallRepeating(std::string_view name, float delay, float interval, Action<> action);
    /// Cancels the calls of that name, or all of them.
    void CancelCalls(std::string_view name = {});
    bool HasPendingCall(std::string_view name = {}) const;

    /// Tells the component that its fields were written through its field table: by a template, by
    /// a copy, or by a clip.
    virtual void OnFieldsChanged() {}

    /// Another trigger box began or ceased to overlap one of this object. Called by the physics.
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerExit(BoxCollider& /*other*/) {}

protected:
    /// Once, when the object is first active: inside `AddComponent` or `Instantiate` if it is then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// The object has ceased to be active. Unlike `OnDisable`, a disabled component gets it too.
    virtual void OnDeactivated() {}
    /// Only after an `Awake`. Everything that is destroyed with it can still be reached.
    virtual void OnDestroy() {}
    /// The object or one of its ancestors has a new parent. Only after an `Awake`.
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Callbacks;
    friend class GameObject;
    friend class Hierarchy;
    friend class TaskScheduler;

    // Private because they must not be called: each takes the component off its list, so that only
    // those who override one pay for it.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnEndOfFrame();

    /// Sends whichever of `Awake`, `OnEnable` and `OnDisable` the present state calls for.
    void SyncState();

    Ref<GameObject> owner;
    const TypeInfo* typeInfo = nullptr;
    std::vector<TaskHandle> tasks;
    /// The position in each list of frame callbacks; see `Callbacks`.
    std::array<std::int32_t, 4> listPositions{-1, -1, -1, -1};
    bool isEnabled = true;
    bool isAwake = false;
    bool wasActive = false;
    bool isRunning = false;
    bool hasStarted = false;
};

/// Logs an exception that escaped from code run for `component`, which may be null.
void LogEscaped(const Component* component, const std::exception& error);

/// Runs code on a component's behalf, so that an exception in it does not end the frame.
template <class Function>
void RunGuarded(const Component* component, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        LogEscaped(component, error);
    }
}

template <class T>
T* GameObject::CastComponent(Component* component) {
    return dynamic_cast<T*>(component);
}

}  // namespace gorath
