#pragma once

#include <string_view>

#include "engine/scene/Transform.h"
#include "foundation/text/StringUtility.h"

/// Searches and changes of a whole branch of the scene.
namespace gorath::TransformUtility {

/// The first match by name, depth first, beginning with `transform` itself.
Ref<Transform> FindChild(Ref<Transform> transform, std::string_view pattern,
                         StringUtility::MatchType matchType = StringUtility::MatchType::Is,
                         bool ignoreCase = true);

/// Puts `child` at the origin of `transform`, unturned and unscaled.
void AddAndResetChild(Transform* transform, Ref<Transform> child);

/// The descendants at every depth.
int CountAllChildren(Ref<Transform> parent);

void SetLayerRecursively(Ref<Transform> transform, int layer);

/// Searches the ancestors, but not `child` itself.
template <class T>
Ref<T> GetComponentInParents(Ref<Transform> child) {
    return child->parent() ? child->parent()->GetComponentInParent<T>() : nullptr;
}

}  // namespace gorath::TransformUtility
