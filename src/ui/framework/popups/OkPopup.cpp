#include "ui/framework/popups/OkPopup.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath {

namespace {

constexpr Vector3 inFront{0, 0, -250};

}  // namespace

void OkPopup::Describe(Fields<OkPopup>& fields) {
    fields.Base<PopupWithCloseButton>();
    fields.Add("hideLabel", &OkPopup::hideLabel);
    fields.Add("titleLabel", &OkPopup::titleLabel);
    fields.Add("messageLabel", &OkPopup::messageLabel);
}
GORATH_REGISTER(OkPopup);

void OkPopup::Show(const std::string& title, const std::string& message,
                   const std::string& hideText, PopupAction hideAction, bool scaleIn,
                   ModalState modalState) {
    PopupWithCloseButton::Show(std::move(hideAction), scaleIn, modalState);
    transform()->SetLocalPosition(inFront);
    GorathAudioManager::GetMainMenuAudio().OnNormalPopupOpen.Play();

    titleLabel->text = title;
    // Our titles sit on a ribbon across the top of the frame, not in a row of their own: a title
    // of no height would leave an empty ribbon there, so without a title it is switched off.
    titleLabel->gameObject()->SetActive(!title.empty());
    messageLabel->text = message;
    if (hideLabel) hideLabel->text = hideText;
}

void OkPopup::Hide() {
    GorathAudioManager::GetMainMenuAudio().OnNormalPopupClose.Play();
    PopupWithCloseButton::Hide();
}

}  // namespace gorath
