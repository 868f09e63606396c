/*
 * Shows the base popup without a title and puts the title into the separate label instead.
 */
#include "screens/upgrades/UpgradesClaimPopup.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"

namespace gorath {

void UpgradesClaimPopup::Describe(Fields<UpgradesClaimPopup>& fields) {
    fields.Base<OkPopup>();
    fields.Add("_newTitleLabel", &UpgradesClaimPopup::_newTitleLabel);
}
GORATH_REGISTER(UpgradesClaimPopup);

void UpgradesClaimPopup::Show(const std::string& title, const std::string& message,
                              const std::string& okText, PopupAction okAction) {
    OkPopup::Show({}, message, okText, std::move(okAction), false, ModalState::ModalBlock);
    // A window without the label still shows its message and button; just the title is left out.
    if (_newTitleLabel) _newTitleLabel->text = title;
}

}  // namespace gorath
