/*
 * Extends OkPopup's Show with an error code, written to a label of its own.
 */
#include "ui/framework/popups/ErrorPopup.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"

namespace gorath {

void ErrorPopup::Describe(Fields<ErrorPopup>& fields) {
    fields.Base<OkPopup>();
    fields.Add("_errorCodeLabel", &ErrorPopup::_errorCodeLabel);
}
GORATH_REGISTER(ErrorPopup);

void ErrorPopup::Show(const std::string& title, const std::string& message,
                      const std::string& hideText, PopupAction hideAction,
                      const std::string& errorCode, bool scaleIn, ModalState modalState) {
    OkPopup::Show(title, message, hideText, std::move(hideAction), scaleIn, modalState);
    // Written on every Show, so a reused popup never keeps the last code. An empty code blanks the
    // label but leaves it active.
    _errorCodeLabel->text = errorCode;
}

}  // namespace gorath
