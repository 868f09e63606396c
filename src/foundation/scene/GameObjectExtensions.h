#pragma once

#include "foundation/ExtensionMethods.h"

namespace gorath::GameObjectExtensions {

using ExtensionMethods::SetLayerRecursively;

/// A copy with the same parent and the same pose.
Ref<GameObject> Duplicate(const GameObject* gameObject);

/// Orders the children at every depth: the active ones first, then from the greatest local z down.
void SortChildren(GameObject* gameObject);

template <class T>
Ref<T> GetOrAdd(GameObject* gameObject) {
    return ExtensionMethods::GetOrAddComponent<T>(gameObject);
}

inline bool GetActive(const GameObject* target) {
    return target && target->activeInHierarchy();
}

}  // namespace gorath::GameObjectExtensions
