#pragma once

#include <memory>
#include <string_view>

#include "ui/framework/buttons/AbstractUIButtonStateHandler.h"

namespace gorath {

class UILabelStylesData;
class Widget;

/// Gives a button the look of a tab, which is selected while its button is disabled.
class TabUIButtonStateHandler : public AbstractUIButtonStateHandler {
public:
    static constexpr std::string_view SELECTED_LABEL_COLOR_STYLE_NAME = "Yellow";
    static constexpr std::string_view DESELECTED_LABEL_COLOR_STYLE_NAME = "Disabled";

    static void Describe(Fields<TabUIButtonStateHandler>& fields);

private:
    void StateChanged(ButtonState oldState, ButtonState newState) override;

    /// Shown on the selected tab.
    Ref<Widget> _btn_Overlay;
    std::shared_ptr<UILabelStylesData> _labelStylesData;
};

}  // namespace gorath
