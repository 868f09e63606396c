#include "ui/framework/buttons/TabUIButtonStateHandler.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/framework/labels/UILabelStylesData.h"

namespace gorath {

void TabUIButtonStateHandler::Describe(Fields<TabUIButtonStateHandler>& fields) {
    fields.Base<AbstractUIButtonStateHandler>();
    fields.Add("overlay", &TabUIButtonStateHandler::overlay);
    fields.Add("labelStylesData", &TabUIButtonStateHandler::labelStylesData);
}
GORATH_REGISTER(TabUIButtonStateHandler);

void TabUIButtonStateHandler::StateChanged(ButtonState /*oldState*/, ButtonState newState) {
    if (newState == ButtonState::Hover || newState == ButtonState::Pressed) return;
    const bool isSelected = newState == ButtonState::Disabled;
    overlay->gameObject()->SetActive(isSelected);
    if (!labelStylesData) return;
    const auto* style = labelStylesData->GetColorAndEffectsStyle(
        isSelected ? SELECTED_LABEL_COLOR_STYLE_NAME : DESELECTED_LABEL_COLOR_STYLE_NAME);
    if (style) label->color = style->ColorTint;
}

}  // namespace gorath
