/*
 * Shows one slice whole, half broken, broken or not at all, depending on where the health lies in
 * its range.
 */
#include "battle/hud/village/UIPizzaHPSliceController.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"

namespace gorath {

void UIPizzaHPSliceController::Describe(Fields<UIPizzaHPSliceController>& fields) {
    fields.Base<Component>();
    fields.Add("imageBackground", &UIPizzaHPSliceController::imageBackground);
    fields.Add("spriteFull", &UIPizzaHPSliceController::spriteFull);
    fields.Add("spriteHalfBroken", &UIPizzaHPSliceController::spriteHalfBroken);
    fields.Add("spriteBroken", &UIPizzaHPSliceController::spriteBroken);
}
GORATH_REGISTER(UIPizzaHPSliceController);

bool UIPizzaHPSliceController::SetHP(int hp) {
    const auto health = float(hp);
    // Read before the change, so a slice that was already gone does not report itself again.
    const bool wasShown = imageBackground->enabled();
    imageBackground->SetEnabled(health > bottom);
    if (health >= top) {
        imageBackground->sprite = spriteFull;
    } else {
        // For a slice from 10 to 20, health 20 and up is full, 15 to 19 half broken, 11 to 14
        // broken, and 10 hides it.
        imageBackground->sprite = health >= (top + bottom) / 2 ? spriteHalfBroken : spriteBroken;
    }
    return wasShown && !imageBackground->enabled();
}

}  // namespace gorath
