/*
 * Turns button states into a tab's look: a disabled button shows the overlay and the selected
 * label colour, and other settled states show the opposite.
 */
#include "ui/framework/buttons/TabUIButtonStateHandler.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/framework/labels/UILabelStylesData.h"

namespace gorath {

void TabUIButtonStateHandler::Describe(Fields<TabUIButtonStateHandler>& fields) {
    fields.Base<AbstractUIButtonStateHandler>();
    fields.Add("_btn_Overlay", &TabUIButtonStateHandler::_btn_Overlay);
    fields.Add("_labelStylesData", &TabUIButtonStateHandler::_labelStylesData);
}
GORATH_REGISTER(TabUIButtonStateHandler);

void TabUIButtonStateHandler::StateChanged(ButtonState /*oldState*/, ButtonState newState) {
    // Hover and press leave the look as it was, so pointing at a tab does not alter it.
    if (newState == ButtonState::Hover || newState == ButtonState::Pressed) return;
    const bool isSelected = newState == ButtonState::Disabled;
    _btn_Overlay->gameObject()->SetActive(isSelected);
    if (!_labelStylesData) return;
    const auto* style = _labelStylesData->GetColorAndEffectsStyle(
        isSelected ? SELECTED_LABEL_COLOR_STYLE_NAME : DESELECTED_LABEL_COLOR_STYLE_NAME);
    // Without a matching style the label keeps its colour, though the overlay has already
    // switched.
    if (style) Label()->color = style->ColorTint();
}

}  // namespace gorath
