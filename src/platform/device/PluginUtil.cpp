/*
 * Creates a named scene object carrying one component of the given type, and throws when there is
 * no world.
 */
#include "platform/device/PluginUtil.h"

#include "base/text/Format.h"
#include "engine/scene/World.h"

namespace gorath::PluginUtil {

Ref<Component> CreateBridgeObject(const TypeInfo& type, std::string name, bool dontDestroyOnLoad) {
    if (!World::exists()) {
        throw std::logic_error("PluginUtil.CreateBridgeObject must be in play mode");
    }
    if (name.empty()) {
        name = type.name;
        // If "Foo" and "Foo01" are taken, the new object is called "Foo02".
        for (int i = 1; GameObject::Find(name); ++i) name = Format("{0}{1:00}", type.name, i);
    }
    const Ref<GameObject> object = GameObject::Create(name);
    if (dontDestroyOnLoad) object->KeepAcrossLoads();
    return object->AddComponent(type);
}

}  // namespace gorath::PluginUtil
