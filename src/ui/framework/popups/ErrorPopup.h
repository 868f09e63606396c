#pragma once

#include <string>

#include "ui/framework/popups/OkPopup.h"

namespace gorath {

/// Reports a failure, with a code that the player can quote.
class ErrorPopup : public OkPopup {
public:
    static void Describe(Fields<ErrorPopup>& fields);

    using UIModule::Show;
    void Show(const std::string& title, const std::string& message, const std::string& hideText,
              PopupAction hideAction, const std::string& errorCode, bool scaleIn = false,
              ModalState modalState = ModalState::ModalBlock);

private:
    Ref<Label> _errorCodeLabel;
};

}  // namespace gorath
