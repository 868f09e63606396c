#pragma once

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
    void OnDestroy() override { World::Get<Registration>().component = nullptr; }

private:
    struct Registration {
        Ref<T> component;
    };

    static Ref<T> FindOrCreate() {
        if (const Ref<T> found = FindComponent<T>()) return found;
        return GameObject::Create("Singleton-" + TypeName(typeid(T)))->template AddComponent<T>();
    }
};

}  // namespace gorath
