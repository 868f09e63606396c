/*
 * Halves the red, green and blue of an image while it is pressed and restores them on release.
 */
#include "battle/hud/widgets/UIButtonClickFaderController.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/Image.h"

namespace gorath {

GORATH_REGISTER(UIButtonClickFaderController);

void UIButtonClickFaderController::Awake() {
    image = GetComponent<Image>();
    // Read once, so a colour given to the image later is replaced at the next release.
    if (image) defaultColor = image->color;
}

void UIButtonClickFaderController::OnPointerDown(const PointerEvent&) {
    if (image) image->color = defaultColor * Color{0.5f, 0.5f, 0.5f, 1};
}

void UIButtonClickFaderController::OnPointerUp(const PointerEvent&) {
    if (image) image->color = defaultColor;
}

}  // namespace gorath
