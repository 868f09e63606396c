/*
 * Answers with a fixed off state, and keeps both events in one shared Link.
 */
#include "screens/popups/SettingsNotifications.h"

#include "engine/scene/World.h"

namespace gorath::SettingsNotifications {

namespace {

struct Link {
    Event<bool> working;
    Event<bool> enabled;
};

Link& link() {
    return World::Get<Link>();
}

}  // namespace

bool Enabled() {
    return false;
}

bool IsCommitting() {
    return false;
}

// The argument is ignored; listeners hear the state from Enabled(), so a switch moved to on can be
// set back.
void Request(bool /*enabled*/) {
    EnabledStateChanged()(Enabled());
}

Event<bool>& WorkingStateChanged() {
    return link().working;
}

Event<bool>& EnabledStateChanged() {
    return link().enabled;
}

}  // namespace gorath::SettingsNotifications
