/*
 * Registers the first reporter to wake in the current World, hands it out through instance() and
 * clears the entry when that reporter is destroyed.
 */
#include "backend/analytics/EventReporter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

struct Registration {
    Ref<EventReporter> reporter;
};

}  // namespace

GORATH_REGISTER(EventReporter);

Ref<EventReporter> EventReporter::instance() {
    return World::Get<Registration>().reporter;
}

void EventReporter::Awake() {
    Ref<EventReporter>& registered = World::Get<Registration>().reporter;
    if (registered) return Destroy(gameObject().get());
    gameObject()->KeepAcrossLoads();
    registered = Ref(this);
}

void EventReporter::OnDestroy() {
    Ref<EventReporter>& registered = World::Get<Registration>().reporter;
    // A rejected duplicate is destroyed too and passes through here, so the entry is cleared only
    // by its own reporter.
    if (registered.get() == this) registered = nullptr;
}

}  // namespace gorath
