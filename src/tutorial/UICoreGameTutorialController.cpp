#include "tutorial/UICoreGameTutorialController.h"

#include "base/reflect/Fields.h"
#include "tutorial/CoreGameTutorialController.h"

namespace gorath {

void UICoreGameTutorialController::Describe(Fields<UICoreGameTutorialController>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(UICoreGameTutorialController);

void UICoreGameTutorialController::SetFocus(TutorialStoryFocusType focusType, std::string text,
                                            bool /*tapToContinue*/, float /*vertOffset*/,
                                            bool /*handToLocalField*/) {
    currentFocus = focusType;
    currentText = std::move(text);
}

void UICoreGameTutorialController::RemoveFocus() {
    currentFocus = TutorialStoryFocusType::None;
    currentText.clear();
}

void UICoreGameTutorialController::OnGameInit() {
    (void)CoreGameTutorialController::instance()->isTutorial();
}

void UICoreGameTutorialController::AnimateIn() {
    (void)CoreGameTutorialController::instance()->isTutorial();
}

}  // namespace gorath
