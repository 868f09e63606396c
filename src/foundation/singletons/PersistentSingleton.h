#pragma once

#include "base/reflect/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace gorath {

/// Base of a `T` that lives for the whole run. Unlike a `Monoton` it never adopts a component that
/// it finds in the scene.
template <class T>
class PersistentSingleton : public Component {
public:
    static Ref<T> instance() {
        Ref<T>& registered = World::Get<Registration>().component;
        if (!registered) {
            const Ref<GameObject> object = GameObject::Create(TypeName(typeid(T)));
            object->KeepAcrossLoads();
            registered = object->template AddComponent<T>();
        }
        return registered;
    }

private:
    struct Registration {
        Ref<T> component;
    };
};

}  // namespace gorath
