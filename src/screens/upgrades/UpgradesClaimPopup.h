#pragma once

#include <string>

#include "ui/framework/popups/OkPopup.h"

namespace gorath {

class Label;

/// A notice with one button, whose title stands in a label of its own inside the window, so that
/// the window's ribbon stays folded away. The button's action gets the notice's close operation.
class UpgradesClaimPopup : public OkPopup {
public:
    static void Describe(Fields<UpgradesClaimPopup>& fields);

    using UIModule::Show;
    void Show(const std::string& title, const std::string& message, const std::string& okText,
              PopupAction okAction);

private:
    Ref<Label> _newTitleLabel;
};

}  // namespace gorath
