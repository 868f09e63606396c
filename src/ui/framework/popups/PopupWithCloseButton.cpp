/*
 * Turns a click on `hideObject` into a request to close, answered by the hide action that was
 * given at the latest `Show`.
 */
#include "ui/framework/popups/PopupWithCloseButton.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/widgets/PointerListener.h"

namespace gorath {

void PopupWithCloseButton::Describe(Fields<PopupWithCloseButton>& fields) {
    fields.Base<Popup>();
    fields.Add("hideObject", &PopupWithCloseButton::hideObject);
}
GORATH_REGISTER(PopupWithCloseButton);

void PopupWithCloseButton::Init() {
    Popup::Init();
    PointerListener::Of(*hideObject)->SetClick([this] { HideWithAction(); });
}

void PopupWithCloseButton::Show(PopupAction hideAction, bool scaleIn, ModalState modalState) {
    Popup::Show(scaleIn, modalState);
    // Replaced at each opening, even by an empty action, so that an earlier caller's action is not
    // left behind.
    HideAction = std::move(hideAction);
}

}  // namespace gorath
