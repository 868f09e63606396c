#pragma once

#include <string>

#include "ui/framework/popups/PopupWithCloseButton.h"

namespace gorath {

class Label;

/// A title, a message and one button.
class OkPopup : public PopupWithCloseButton {
public:
    static void Describe(Fields<OkPopup>& fields);

    using UIModule::Show;
    /// Without a title, its row collapses.
    void Show(const std::string& title, const std::string& message, const std::string& hideText,
              PopupAction hideAction, bool scaleIn = false,
              ModalState modalState = ModalState::ModalBlock);
    void Hide() override;

protected:
    /// Optional.
    Ref<Label> hideLabel;
    Ref<Label> titleLabel;
    Ref<Label> messageLabel;
};

}  // namespace gorath
