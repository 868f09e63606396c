/*
 * Puts a unit's name on a pooled label and lets a follower hold it over the unit. UIUnitManager
 * calls Show after borrowing the label and Hide to end its use.
 */
#include "battle/hud/units/UIUnitNameText.h"

#include "base/reflect/Fields.h"
#include "battle/hud/units/UIFollowWorldObject.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"
#include "gamedata/units/UnitData.h"

namespace gorath {

void UIUnitNameText::Describe(Fields<UIUnitNameText>& fields) {
    fields.Base<Poolable>();
    fields.Add("follower", &UIUnitNameText::follower);
    fields.Add("text", &UIUnitNameText::text);
}
GORATH_REGISTER(UIUnitNameText);

void UIUnitNameText::Start() {
    if (!follower) follower = GetComponent<UIFollowWorldObject>();
    if (!text) text = GetComponentInChildren<Text>();
    // A label shown before it first starts keeps its unit's name.
    if (!unitController) text->text.clear();
}

void UIUnitNameText::Show(UnitController& unit) {
    unitController = &unit;
    // Read once, so a later change of the name would not appear.
    text->text = unit.data().referenceName;
    follower->SetObjectToFollow(unit.transform(), {});
}

void UIUnitNameText::Hide() {
    unitController = nullptr;
    // Parks the label off the screen and lets go of the unit before the label returns to the pool.
    follower->SetObjectToFollow(nullptr, {});
    ReturnToPool();
}

}  // namespace gorath
