/*
 * Shows one health point in one of four states by switching its widget on or off and choosing a
 * sprite name from the atlas.
 */
#include "battle/hud/units/UIUnitHPController.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/SpriteWidget.h"

namespace gorath {

void UIUnitHPController::Describe(Fields<UIUnitHPController>& fields) {
    fields.Base<Component>();
    fields.Add("dot", &UIUnitHPController::dot);
    fields.Add("emptyDot", &UIUnitHPController::emptyDot);
    fields.Add("localDot", &UIUnitHPController::localDot);
    fields.Add("remoteDot", &UIUnitHPController::remoteDot);
    fields.Add("extraDot", &UIUnitHPController::extraDot);
}
GORATH_REGISTER(UIUnitHPController);

void UIUnitHPController::Toggle(UIUnitHPState state, bool isLocal) {
    // None only hides the dot, whose sprite name stays as it was. The side matters for Full alone;
    // empty and extra points look the same for both players.
    dot->SetEnabled(state != UIUnitHPState::None);
    if (state == UIUnitHPState::Empty) dot->SetSpriteName(emptyDot);
    if (state == UIUnitHPState::Full) dot->SetSpriteName(isLocal ? localDot : remoteDot);
    if (state == UIUnitHPState::Extra) dot->SetSpriteName(extraDot);
}

}  // namespace gorath
