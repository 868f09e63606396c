/*
 * Moves a plate off its place at creation and slides it back on AnimateIn.
 */
#include "battle/hud/chrome/UIPlayerPlate.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/tween/Tween.h"

namespace gorath {

void UIPlayerPlate::Describe(Fields<UIPlayerPlate>& fields) {
    fields.Base<Component>();
    fields.Add("offset", &UIPlayerPlate::offset);
}
GORATH_REGISTER(UIPlayerPlate);

void UIPlayerPlate::Awake() {
    const Ref<LayoutRect> rect = GetComponent<LayoutRect>();
    defaultPosition = rect->anchoredPosition();
    // A place of (100, 50) and an offset of (0, 200) make it wait at (100, 250).
    rect->SetAnchoredPosition(defaultPosition + offset);
}

void UIPlayerPlate::AnimateIn() {
    // Waits 0.8 seconds and then moves for 0.3, so it arrives after 1.1.
    Tween::On(GetComponent<LayoutRect>(), 0.3f).AnchoredPosition(defaultPosition).Delay(0.8f);
}

}  // namespace gorath
