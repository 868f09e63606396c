/*
 * Adds a second answer to the single-button popup. The no answer travels through OkPopup as its
 * hide text and hide action, while the yes answer is kept here and run by the tap handler that
 * Init sets.
 */
#include "ui/framework/popups/ConfirmationPopup.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "foundation/SafeInvoke.h"

namespace gorath {

void ConfirmationPopup::Describe(Fields<ConfirmationPopup>& fields) {
    fields.Base<OkPopup>();
    fields.Add("yesLabel", &ConfirmationPopup::yesLabel);
    fields.Add("yesObject", &ConfirmationPopup::yesObject);
}
GORATH_REGISTER(ConfirmationPopup);

void ConfirmationPopup::Init() {
    OkPopup::Init();
    // YesAction is read at the tap, so one handler serves every Show. The close operation is made
    // then too, which ties it to the opening being answered.
    PointerListener::Of(*yesObject)->SetClick([this] { SafeInvoke(YesAction, CloseOperation()); });
}

void ConfirmationPopup::Show(const std::string& title, const std::string& message,
                             const std::string& yes, const std::string& no, PopupAction yesAction,
                             PopupAction noAction) {
    OkPopup::Show(title, message, no, std::move(noAction));
    yesLabel->text = yes;
    YesAction = std::move(yesAction);
}

}  // namespace gorath
