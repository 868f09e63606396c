#pragma once

#include <string>

#include "ui/framework/popups/OkPopup.h"

namespace gorath {

class ModelInfo;
class UiMeshRenderer;

/// Introduces the ancient unit that the coming tutorial match brings, standing in a window.
class TutorialAncientUnitUnlockPopup : public OkPopup {
public:
    static void Describe(Fields<TutorialAncientUnitUnlockPopup>& fields);

    using UIModule::Show;
    /// Always shown without scaling in, and blocking the screen behind, whatever is asked.
    void Show(const std::string& title, const std::string& message,
              const std::string& closeBtnMessage, PopupAction hideAction, bool scaleIn = false,
              ModalState modalState = ModalState::ModalBlock);

    /// The unit shown, once it has arrived.
    const Ref<ModelInfo>& model() const { return _modelObject; }

private:
    Ref<GameObject> _modelHolder;
    Ref<UiMeshRenderer> _meshRenderer;
    Ref<ModelInfo> _modelObject;
};

}  // namespace gorath
