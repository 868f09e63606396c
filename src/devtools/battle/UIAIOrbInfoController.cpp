/*
 * Clears the label when the component wakes and looks up the battle's scene controller among its
 * parents.
 */
#include "devtools/battle/UIAIOrbInfoController.h"

#include "base/reflect/Fields.h"
#include "battle/match/session/GameSceneController.h"
#include "engine/canvas/Text.h"

namespace gorath {

void UIAIOrbInfoController::Describe(Fields<UIAIOrbInfoController>& fields) {
    fields.Base<Component>();
    fields.Add("textField", &UIAIOrbInfoController::textField);
    fields.Add("isActive", &UIAIOrbInfoController::isActive);
}
GORATH_REGISTER(UIAIOrbInfoController);

void UIAIOrbInfoController::Awake() {
    // The label is optional; clearing it removes whatever placeholder text the layout carries.
    if (textField) textField->text.clear();
    gsc = GetComponentInParent<GameSceneController>();
}

}  // namespace gorath
