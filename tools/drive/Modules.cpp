/*
 * Finds components and their controls in the live scene by name, using the type registry, and
 * tells whether a control would take a tap. It also measures this process's memory.
 */
#include "drive/Modules.h"

#include <unistd.h>

#include <fstream>

#include "base/reflect/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TouchArea.h"

namespace gorath::drive {

// Looks up the dynamic type of each component under every root and returns the first match in that
// order. An unregistered class name gives null, as does having no active match.
Component* FindModule(std::string_view className) {
    const TypeInfo* type = TypeRegistry::Find(className);
    if (!type) return nullptr;
    for (GameObject* root : GameObject::roots()) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
            const Component& candidate = *component;
            const TypeInfo* own = TypeRegistry::Find(typeid(candidate));
            if (own && own->IsA(*type) && component->gameObject()->activeInHierarchy())
                return component.get();
        }
    }
    return nullptr;
}

GameObject* ControlOf(Component& module, std::string_view field) {
    const TypeInfo* type = TypeRegistry::Find(typeid(module));
    const BoundField bound = type ? type->FindField(&module, field) : BoundField{};
    if (!bound) {
        // A control that the module's template binds to it has no field: it is found by its path.
        const Ref<Transform> child = module.transform()->Find(field);
        return child ? child->gameObject().get() : nullptr;
    }
    if (const auto* object = bound.As<Ref<GameObject>>()) return object->get();
    // A field that holds an empty button reference gives null; the search by path is only for
    // names that are not fields.
    if (const auto* button = bound.As<Ref<Button>>())
        return *button ? (*button)->gameObject().get() : nullptr;
    return nullptr;
}

// An object with neither a touch area nor a button passes if it is active.
bool CanTap(GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    const Ref<TouchArea> area = object.GetComponent<TouchArea>();
    if (area && !area->enabled()) return false;
    const Ref<Button> button = object.GetComponent<Button>();
    return !button || button->isInteractable();
}

double ResidentMiB() {
    long size = 0;
    long resident = 0;
    // The second number is the resident size in pages: 25600 pages of 4096 bytes make 100 MiB.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace gorath::drive
