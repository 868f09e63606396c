/*
 * Projects the world position of a target, plus an offset, onto the HUD and moves this element
 * there. Nothing here runs by itself: the owner names a target, then calls ManualUpdate for each
 * step.
 */
#include "battle/hud/units/UIFollowWorldObject.h"

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace gorath {

void UIFollowWorldObject::Describe(Fields<UIFollowWorldObject>& fields) {
    fields.Base<Component>();
    fields.Add("objectToFollow", &UIFollowWorldObject::objectToFollow);
    fields.Add("offset", &UIFollowWorldObject::offset);
}
GORATH_REGISTER(UIFollowWorldObject);

// Taken at creation rather than at start: an overlay is bound to its unit before it first starts.
void UIFollowWorldObject::Awake() {
    rectT = transform();
}

void UIFollowWorldObject::SetObjectToFollow(Transform* target, Vector3 worldOffset) {
    objectToFollow = target;
    offset = worldOffset;
    // Stays put afterwards, since ManualUpdate returns early without a target.
    if (!target) rectT->SetLocalPosition({10000, 10000, 0});
}

void UIFollowWorldObject::ManualUpdate() {
    if (!mainCamera) mainCamera = BattleCamera();
    if (!objectToFollow || !mainCamera) return;
    // With no point on the HUD, the element keeps its last position.
    if (const auto point = PointOnHud(objectToFollow->position() + offset, *mainCamera))
        rectT->SetPosition(*point);
}

}  // namespace gorath
