#include "platform/notifications/Notifications.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "platform/notifications/AndroidNotifications.h"
#include "platform/notifications/DummyNotifications.h"
#include "platform/sdk/Platform.h"

namespace gorath::Notifications {
namespace {

struct Installed {
    std::unique_ptr<INotifications> plugin;
};

}  // namespace

INotifications& Init(bool receiveNotifications) {
    std::unique_ptr<INotifications>& plugin = World::Get<Installed>().plugin;
    if (plugin) throw std::logic_error("Notifications already initialized");
    // Only an Android device carries the Java plugin. Anywhere else setting it up fails for want
    // of the Java side, so there would be no instance at all: every registration would try and
    // fail anew, and local notifications would have nothing to go to. There the stand-in is the
    // instance: it answers each registration at once without an id and only logs local ones.
    if (Platform::current() == RuntimePlatform::Android) {
        plugin = AndroidNotifications::Create(receiveNotifications);
    } else {
        plugin = std::make_unique<DummyNotifications>();
    }
    return *plugin;
}

INotifications* instance() {
    return World::Get<Installed>().plugin.get();
}

}  // namespace gorath::Notifications
