/*
 * Opens the skill tree as a modal popup, handing the caller's hide action on to `Show`.
 */
#include "screens/skills/SkillTreePopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

void OtherPopUpManager::CreateSkillTreePopup(PopupAction hideAction) {
    Get<SkillTreePopup>()->Show(ActionWrapper(std::move(hideAction)), false,
                                Popup::ModalState::ModalBlock);
}

}  // namespace gorath
