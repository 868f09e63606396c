#pragma once

#include "ui/framework/popups/ConfirmationPopup.h"

namespace gorath {

/// Asks before the application quits.
class QuitPopup : public ConfirmationPopup {
public:
    using UIModule::Show;
    void Show(PopupAction noAction);
};

}  // namespace gorath
