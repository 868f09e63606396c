#pragma once

#include "base/reflect/Fields.h"
#include "engine/scene/Component.h"

namespace gorath {

/// The object's component of class `T`, added if it has none.
template <class T>
Ref<T> EnsureComponent(GameObject& object) {
    const Ref<T> present = object.GetComponent<T>();
    return present ? present : object.AddComponent<T>();
}

}  // namespace gorath
