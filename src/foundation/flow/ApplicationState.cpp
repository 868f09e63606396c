/*
 * Turns the engine's pause, focus and quit calls on a component into events that plain code can
 * subscribe to. The accessors go through Listening, which creates the component on demand, while
 * the events sit in a record held by the world. The pause and focus overrides store their flag
 * before raising the event, so a handler that queries isPaused or hasFocus sees the new value.
 */
#include "foundation/flow/ApplicationState.h"

#include <stdexcept>

#include "base/reflect/Fields.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

/// The events outlive the component, so that a late subscription is harmless.
struct Notifications {
    Ref<ApplicationState> listener;
    Event<> paused, resumed, focused, unfocused, quit;
};

Notifications& Listening() {
    if (!World::exists()) throw std::logic_error("Can only be used in play mode");
    Notifications& notifications = World::Get<Notifications>();
    // A missing listener is created again here, but not during quitting, when the reference stays
    // null.
    if (!notifications.listener && !World::current().isQuitting()) {
        const Ref<GameObject> object = GameObject::Create("ApplicationState");
        object->KeepAcrossLoads();
        notifications.listener = object->AddComponent<ApplicationState>();
    }
    return notifications;
}

}  // namespace

GORATH_REGISTER(ApplicationState);

Ref<ApplicationState> ApplicationState::instance() {
    return Listening().listener;
}

Event<>& ApplicationState::paused() {
    return Listening().paused;
}

Event<>& ApplicationState::resumed() {
    return Listening().resumed;
}

Event<>& ApplicationState::focused() {
    return Listening().focused;
}

Event<>& ApplicationState::unfocused() {
    return Listening().unfocused;
}

Event<>& ApplicationState::quit() {
    return Listening().quit;
}

bool ApplicationState::isPaused() {
    // Without a listener this answers false, and so does hasFocus.
    return instance() && instance()->isSuspended;
}

bool ApplicationState::hasFocus() {
    return instance() && instance()->isFocused;
}

void ApplicationState::OnApplicationPause(bool pause) {
    isSuspended = pause;
    (pause ? paused() : resumed())();
}

void ApplicationState::OnApplicationFocus(bool inFocus) {
    isFocused = inFocus;
    (inFocus ? focused() : unfocused())();
}

void ApplicationState::OnApplicationQuit() {
    quit()();
}

}  // namespace gorath
