/*
 * Holds one analytics and one attribution SDK in the World, and implements the base class's
 * bounded memory of recent events.
 */
#include "platform/sdk/EventSdk.h"

#include "engine/scene/World.h"

namespace gorath {
namespace {

constexpr std::size_t rememberedEvents = 100;

struct InstalledEventSdks {
    std::unique_ptr<EventSdk> analytics = std::make_unique<EventSdk>();
    std::unique_ptr<EventSdk> attribution = std::make_unique<EventSdk>();
};

}  // namespace

EventSdk& EventSdk::analytics() {
    return *World::Get<InstalledEventSdks>().analytics;
}

EventSdk& EventSdk::attribution() {
    return *World::Get<InstalledEventSdks>().attribution;
}

void EventSdk::Install(std::unique_ptr<EventSdk> analytics, std::unique_ptr<EventSdk> attribution) {
    // Both are replaced together, and neither may be null, as the accessors dereference them.
    World::Get<InstalledEventSdks>() = {std::move(analytics), std::move(attribution)};
}

void EventSdk::LogEvent(std::string name, EventParameters parameters) {
    // Room is made before adding: with 100 events held, the next one pushes out the oldest and the
    // size stays at 100.
    if (recentEvents.size() == rememberedEvents) recentEvents.pop_front();
    recentEvents.push_back({std::move(name), std::move(parameters)});
}

}  // namespace gorath
