/*
 * Places a number at a given point, moved by an offset, and lets it rise and fade through the
 * object's CanvasGroup.
 */
#include "battle/hud/hand/UIOrbSpendEffectController.h"

#include <string>

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"

namespace gorath {

void UIOrbSpendEffectController::Describe(Fields<UIOrbSpendEffectController>& fields) {
    fields.Base<Component>();
    fields.Add("textAmount", &UIOrbSpendEffectController::textAmount);
}
GORATH_REGISTER(UIOrbSpendEffectController);

void UIOrbSpendEffectController::Show(Vector3 position, Vector3 uiOffset, int amount) {
    // The world position is set first, because the offset is then added in the parent's local
    // units.
    transform()->SetPosition(position);
    transform()->SetLocalPosition(transform()->localPosition() + uiOffset);
    textAmount->text = std::to_string(amount);
    RiseAndFade(*GetComponent<CanvasGroup>());
}

}  // namespace gorath
