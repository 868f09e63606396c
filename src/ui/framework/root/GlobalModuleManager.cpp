/*
 * Lends out shared modules from a list searched by class and template name, and makes one when
 * `Find` has none. A lent module sits under its borrower until `Hide` moves it to `hideParent`,
 * which is set here to the anchor. If it is destroyed along with the borrower, its entry turns
 * empty, `Find` passes over it and the next request makes a fresh module.
 */
#include "ui/framework/root/GlobalModuleManager.h"

#include "engine/scene/Transform.h"
#include "ui/framework/assets/Resource.h"
#include "ui/framework/root/PlaceUnder.h"
#include "ui/framework/root/Preload.h"

namespace gorath {

Ref<GlobalUIModule> GlobalModuleManager::CreateGlobalModule(const TypeInfo& type,
                                                            const GameObject* parent,
                                                            std::string_view templateName) {
    if (!parent) parent = globalModuleAnchor;
    if (const Ref<GlobalUIModule> cached = Find(type, templateName)) {
        // Placed anew for each request, since the module may still carry the parent, position,
        // turn or scale of its last use.
        PlaceUnder(*parent, *cached->gameObject());
        return cached;
    }

    // Named after its template already: there is no "(Clone)" to remove from our copies.
    const auto created = Resource::Create(type, parent, templateName).As<GlobalUIModule>();
    created->hideParent = globalModuleAnchor->transform();
    created->Init();
    globalmodules.push_back({&type, std::string(templateName), created});
    return created;
}

void GlobalModuleManager::Preload() {
    for (const TypeInfo* type : ClassesToPreload(preload)) {
        // Switched off directly rather than through `Hide`: it has not been shown, and it is under
        // the anchor already.
        CreateGlobalModule(*type)->gameObject()->SetActive(false);
    }
}

void GlobalModuleManager::ClearStack() {
    for (const Entry& entry : globalmodules) {
        if (entry.instance) Destroy(entry.instance->gameObject());
    }
    globalmodules.clear();
}

void GlobalModuleManager::ClearGlobalModule(GlobalUIModule& module) {
    // The entry goes before the object is destroyed, so that no later request is answered with a
    // module on its way out.
    std::erase_if(globalmodules,
                  [&](const Entry& entry) { return entry.instance.get() == &module; });
    Destroy(module.gameObject());
}

Ref<GlobalUIModule> GlobalModuleManager::Find(const TypeInfo& type,
                                              std::string_view templateName) const {
    for (const Entry& entry : globalmodules) {
        // A module goes with its borrower if that is destroyed first.
        if (entry.instance && entry.type == &type && entry.templateName == templateName)
            return entry.instance;
    }
    return nullptr;
}

}  // namespace gorath
