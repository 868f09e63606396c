/*
 * Combines the groups on the way up from an object by multiplying their alphas and letting the
 * pointer through only if all of them do.
 */
#include "engine/canvas/CanvasGroup.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace gorath {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Base<Component>();
    fields.Add("alpha", &CanvasGroup::ownAlpha);
    fields.Add("takesPointer", &CanvasGroup::takesPointer);
}
GORATH_REGISTER(CanvasGroup);

GroupState GroupState::Above(const GameObject& object) {
    GroupState state;
    for (const Transform* node = object.transform()->parent(); node; node = node->parent()) {
        state = state.With(*node->gameObject());
    }
    return state;
}

GroupState GroupState::With(const GameObject& object) const {
    return With(object.GetComponent<CanvasGroup>().get());
}

GroupState GroupState::With(const CanvasGroup* group) const {
    // A disabled group counts as none.
    if (!group || !group->enabled()) return *this;
    // Each alpha is clamped before it is multiplied, so a group at 1.5 cannot brighten what
    // another has faded.
    return {alpha * Math::Clamp01(group->alpha()), takesPointer && group->takesPointer};
}

}  // namespace gorath
