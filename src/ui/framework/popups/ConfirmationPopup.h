#pragma once

#include <string>

#include "ui/framework/popups/OkPopup.h"

namespace gorath {

/// A question. The close button, and so the back key, answers no.
class ConfirmationPopup : public OkPopup {
public:
    static void Describe(Fields<ConfirmationPopup>& fields);

    void Init() override;
    using UIModule::Show;
    void Show(const std::string& title, const std::string& message, const std::string& yes,
              const std::string& no, PopupAction yesAction, PopupAction noAction);

protected:
    Ref<Label> yesLabel;
    Ref<GameObject> yesObject;
    /// Empty makes the button do nothing.
    PopupAction YesAction;
};

}  // namespace gorath
