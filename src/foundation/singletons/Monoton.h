#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gorath {

// TODO: not built yet.
template <class T>
class Monoton : public Component {
public:
    static Ref<T> instance() {
        Ref<T>& found = World::Get<Slot>().component;
        if (!found) found = GameObject::Create("Singleton")->template AddComponent<T>();
        return found;
    }

private:
    struct Slot {
        Ref<T> component;
    };
};

}  // namespace gorath
