/*
 * Walks a branch by recursion to find a transform by name or count its descendants, and attaches a
 * child with a reset pose.
 */
#include "foundation/scene/TransformUtility.h"

#include "foundation/ExtensionMethods.h"

namespace gorath::TransformUtility {

Ref<Transform> FindChild(Ref<Transform> transform, std::string_view pattern,
                         StringUtility::MatchType matchType, bool ignoreCase) {
    if (StringUtility::Match(transform->name(), pattern, matchType, ignoreCase)) return transform;
    for (const Ref<Transform>& child : transform->children()) {
        // The first hit goes straight up through every level, so later siblings are not searched.
        if (const auto found = FindChild(child, pattern, matchType, ignoreCase)) return found;
    }
    return nullptr;
}

void AddAndResetChild(Transform* transform, Ref<Transform> child) {
    // The parent comes first, because the local values set below are relative to it.
    child->SetParent(transform, false);
    child->SetLocalRotation(Quaternion::identity);
    child->SetLocalPosition(Vector3::zero);
    child->SetLocalScale(Vector3::one);
}

int CountAllChildren(Ref<Transform> parent) {
    int count = 0;
    // A child with two leaves adds 1 + 2 = 3, as a leaf itself returns 0.
    for (const Ref<Transform>& child : parent->children()) count += 1 + CountAllChildren(child);
    return count;
}

void SetLayerRecursively(Ref<Transform> transform, int layer) {
    ExtensionMethods::SetLayerRecursively(transform->gameObject(), layer);
}

}  // namespace gorath::TransformUtility
