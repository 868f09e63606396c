#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/reflect/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace gorath {

/// What `Monoton` and `NetworkSingleTon` share: the one `T` of the world, found or made on demand.
template <class T, class Base>
class Singleton : public Base {
public:
    /// The live component, or else a new one on an object of its own. At the root of its scene it
    /// outlives scene loads; with a parent it goes with the scene. Once the application is quitting
    /// nothing is found or made, so code that may run then tests the result.
    static Ref<T> instance() {
        Ref<T>& registered = World::Get<Registration>().component;
        if (!registered && !World::current().isQuitting()) registered = FindOrCreate();
        if (const Component* component = registered.get()) {
            GameObject& object = *component->gameObject();
            if (!object.parentObject()) object.KeepAcrossLoads();
        }
        return registered;
    }

protected:
    Singleton() { NoteMade(); }
    Singleton(const Singleton& other) : Base(other) { NoteMade(); }

    void OnDestroy() override { World::Get<Registration>().component = nullptr; }

private:
    struct Registration {
        Ref<T> component;
        /// Every `T` of the world that still lives, templates and pooled copies included. They are
        /// noted while still being constructed, before they are a `T`, hence the base.
        std::vector<Ref<Singleton>> made;
    };

    void NoteMade() {
        if (World::exists()) World::Get<Registration>().made.emplace_back(this);
    }

    static Ref<T> FindOrCreate() {
        if (const Ref<T> found = FindInScene()) return found;
        return GameObject::Create(ObjectName())->template AddComponent<T>();
    }

    /// "Singleton-" and the type's name, unless `T` names its object itself with
    /// `singletonObjectName`.
    static std::string ObjectName() {
        if constexpr (requires { T::singletonObjectName; })
            return T::singletonObjectName;
        else
            return "Singleton-" + TypeName(typeid(T));
    }

    /// What `FindComponent` gives, without searching a scene that full pools make large. Which of
    /// two is first depends on the scene's order, so then it does search.
    static Ref<T> FindInScene() {
        std::vector<Ref<Singleton>>& made = World::Get<Registration>().made;
        std::erase_if(made, [](const Ref<Singleton>& component) { return !component; });
        Singleton* only = nullptr;
        for (const Ref<Singleton>& component : made) {
            const Ref<GameObject> object = component->gameObject();
            if (!object || !IsInScene(*object)) continue;
            if (only) return FindComponent<T>();
            only = component.get();
        }
        return only ? Ref<T>(static_cast<T*>(only)) : Ref<T>();
    }

    /// Whether a search of the scene's active objects reaches `object`.
    static bool IsInScene(const GameObject& object) {
        const GameObject* top = &object;
        for (; top->parentObject(); top = top->parentObject()) {
            if (!top->activeSelf()) return false;
        }
        const std::vector<GameObject*>& roots = GameObject::roots();
        return top->activeSelf() && std::ranges::find(roots, top) != roots.end();
    }
};

}  // namespace gorath
