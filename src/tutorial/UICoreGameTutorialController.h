#pragma once

#include <string>

#include "foundation/singletons/Monoton.h"
#include "tutorial/records/TutorialStoryData.h"

namespace gorath {

/// The tutorial's layer of the battle HUD: dims all but what a story talks about, explains it in a
/// text box, and shows with the hand how an orb is dragged.
class UICoreGameTutorialController : public Monoton<UICoreGameTutorialController> {
public:
    static void Describe(Fields<UICoreGameTutorialController>& fields);

    void SetFocus(TutorialStoryFocusType focusType, std::string text, bool tapToContinue,
                  float vertOffset, bool handToLocalField);
    void RemoveFocus();

    void OnGameInit();
    void AnimateIn();

    /// The focus last set and not removed since; `None` when there is none.
    TutorialStoryFocusType currentFocus = TutorialStoryFocusType::None;
    std::string currentText;
};

}  // namespace gorath
