/*
 * Copies an object in place and reorders a whole branch of the scene by moving siblings.
 */
#include "foundation/scene/GameObjectExtensions.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Instantiate.h"

namespace gorath::GameObjectExtensions {

Ref<GameObject> Duplicate(const GameObject* gameObject) {
    return Instantiate(gameObject, Ref(gameObject)->transform()->parent());
}

void SortChildren(GameObject* gameObject) {
    std::vector<Ref<Transform>> children = Ref(gameObject)->transform()->children();
    std::ranges::stable_sort(children, std::greater(), [](const Ref<Transform>& child) {
        return std::pair(child->gameObject()->activeInHierarchy(), child->localPosition().z);
    });
    // Moving each child to the end in sorted order leaves them in that order. The loop walks a
    // copy of the list, which the moves cannot disturb.
    for (const Ref<Transform>& child : children) {
        child->SetAsLastSibling();
        SortChildren(child->gameObject());
    }
}

}  // namespace gorath::GameObjectExtensions
