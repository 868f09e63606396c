/*
 * Keeps the platform and its Java bridge together in the World, and passes plugin messages to the
 * components of a named object.
 */
#include "platform/sdk/Platform.h"

#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/json/Json.h"
#include "base/reflect/TypeInfo.h"
#include "base/text/Format.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace gorath::Platform {
namespace {

struct Host {
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::shared_ptr<IJavaBridge> java;
};

}  // namespace

RuntimePlatform current() {
    return World::Get<Host>().platform;
}

void Set(RuntimePlatform platform, std::shared_ptr<IJavaBridge> java) {
    // Compares two yes-or-no answers: Android without a bridge and Linux with one both throw, and
    // the host set before stays in place.
    if ((platform == RuntimePlatform::Android) != (java != nullptr)) {
        throw std::invalid_argument("Android, and only Android, has a Java bridge");
    }
    World::Get<Host>() = {platform, std::move(java)};
}

IJavaBridge* java() {
    // Lent, not given: the host keeps ownership, and a later Set may destroy the bridge.
    return World::Get<Host>().java.get();
}

void SendMessage(std::string_view objectName, std::string_view operation, const std::string& text) {
    bool isReceived = false;
    if (const Ref<GameObject> receiver = GameObject::Find(objectName)) {
        for (const Ref<Component>& part : receiver->GetComponents<Component>()) {
            // The |= does not short-circuit, so the remaining components are still called after
            // one has received the message.
            if (part) isReceived |= part->type().Call(part->record(), operation, text);
        }
    }
    if (!isReceived) Log::Error(Format("No receiver for {0} on \"{1}\"", operation, objectName));
}

}  // namespace gorath::Platform
