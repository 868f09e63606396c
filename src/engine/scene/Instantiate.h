#pragma once

#include <concepts>

#include "base/math/Quaternion.h"
#include "base/math/Vector3.h"
#include "engine/scene/TemplatePin.h"
#include "engine/scene/Transform.h"

namespace gorath {

/// Copies a template or a live object with all below it into the scene, with the same name and the
/// same local pose. The fields of the field tables are copied, and references among the copied
/// objects lead to the copies; subscribers, tasks and all other state start afresh. If the copy is
/// active, it is awake when this returns.
Ref<GameObject> Instantiate(const GameObject* original, Transform* parent = nullptr);

/// The same, placed in the world before it wakes.
Ref<GameObject> Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

/// The component of `copy` that stands where `original` stands on its object.
Ref<Component> Counterpart(const Component& original, const GameObject* copy);

/// Copies a component's object and returns the copy's component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const T* original, Placement... placement) {
    if (!original) throw MissingReference();
    const Component& component = *original;
    const Ref<GameObject> copy = Instantiate(component.gameObject().get(), placement...);
    return static_cast<T*>(Counterpart(component, copy).get());
}

template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, Placement... placement) {
    return Instantiate(original.get(), placement...);
}

/// Copies a pinned template; the copy needs no pin, since it shares only assets with it.
template <class T, class... Placement>
auto Instantiate(const TemplatePin<T>& original, Placement... placement) {
    return Instantiate(original.get(), placement...);
}

}  // namespace gorath
