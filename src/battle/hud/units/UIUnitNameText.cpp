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

void UIUnitNameText::Show(UnitController& unit) {
    text->text = unit.data().referenceName;
    follower->SetObjectToFollow(unit.transform(), {});
}

void UIUnitNameText::Hide() {
    follower->SetObjectToFollow(nullptr, {});
    ReturnToPool();
}

}  // namespace gorath
