/*
 * Fills seven labels with localized texts once the base popup has been initialised. Describe binds
 * the label fields by name, and Init pairs each of them with its string key, so a new label needs
 * an entry in both. The texts are looked up in Init alone, so nothing here refreshes them
 * afterwards.
 */
#include "screens/popups/WelcomePopup.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"

namespace gorath {

void WelcomePopup::Describe(Fields<WelcomePopup>& fields) {
    fields.Base<PopupWithCloseButton>();
    fields.Add("_popupTitle", &WelcomePopup::_popupTitle);
    fields.Add("_topTitleLabel", &WelcomePopup::_topTitleLabel);
    fields.Add("_topTextLabel", &WelcomePopup::_topTextLabel);
    fields.Add("_leftTitleLabel", &WelcomePopup::_leftTitleLabel);
    fields.Add("_leftTextLabel", &WelcomePopup::_leftTextLabel);
    fields.Add("_rightTitleLabel", &WelcomePopup::_rightTitleLabel);
    fields.Add("_rightTextLabel", &WelcomePopup::_rightTextLabel);
}
GORATH_REGISTER(WelcomePopup);

void WelcomePopup::Init() {
    PopupWithCloseButton::Init();
    // The pairs hold references to the members, so the loop writes to the popup's own labels
    // without copying their handles.
    const std::pair<Ref<Label>&, const char*> texts[] = {
        {_popupTitle, "WELCOME_POPUP_TITLE"},
        {_topTitleLabel, "WELCOME_POPUP_TOP_TITLE"},
        {_topTextLabel, "WELCOME_POPUP_TOP_TEXT"},
        {_leftTitleLabel, "WELCOME_POPUP_LEFT_TITLE"},
        {_leftTextLabel, "WELCOME_POPUP_LEFT_TEXT"},
        {_rightTitleLabel, "WELCOME_POPUP_RIGHT_TITLE"},
        {_rightTextLabel, "WELCOME_POPUP_RIGHT_TEXT"},
    };
    for (const auto& [label, key] : texts) label->text = Strings::Get(key);
}

}  // namespace gorath
