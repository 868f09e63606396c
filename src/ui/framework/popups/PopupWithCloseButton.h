#pragma once

#include "ui/framework/popups/Popup.h"

namespace gorath {

/// A popup with a button that runs its hide action.
class PopupWithCloseButton : public Popup {
public:
    static void Describe(Fields<PopupWithCloseButton>& fields);

    void Init() override;
    using UIModule::Show;
    void Show(PopupAction hideAction, bool scaleIn = false,
              ModalState modalState = ModalState::ModalBlock);

protected:
    Ref<GameObject> hideObject;
};

}  // namespace gorath
