#include "foundation/ExtensionMethods.h"

#include <string>

#include "base/Log.h"
#include "engine/scene/Random.h"

namespace gorath::ExtensionMethods {
namespace {

void Write(LogLevel level, std::string_view message, Ref<const Component> context) {
    std::string line(message);
    if (context) line += " (" + context->gameObject()->path() + ")";
    gorath::Log::Write(level, line);
}

}  // namespace

int Range(RandomGenerator& rand, int min, int max) {
    return rand.Range(min, max);
}

void SetLayerRecursively(GameObject* object, int layer) {
    Ref(object)->SetLayer(layer);
    for (GameObject* child : object->children()) SetLayerRecursively(child, layer);
}

void LogError(std::string_view msg, const Component* context) {
    Write(LogLevel::Error, msg, context);
}

void LogWarning(std::string_view msg, const Component* context) {
    Write(LogLevel::Warning, msg, context);
}

void Log(std::string_view msg, const Component* context) {
    Write(LogLevel::Info, msg, context);
}

}  // namespace gorath::ExtensionMethods
