#pragma once

#include <string>

#include "ui/framework/popups/OkPopup.h"

namespace gorath {

/// A notice with one button, whose action gets the notice's close operation.
class UpgradesClaimPopup : public OkPopup {
public:
    using UIModule::Show;
    void Show(const std::string& title, const std::string& message, const std::string& okText,
              PopupAction okAction);
};

}  // namespace gorath
