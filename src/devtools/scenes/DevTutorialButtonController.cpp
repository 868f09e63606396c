/*
 * Ties one button to one tutorial match: Init stores the match's ID and writes the label, and a
 * click on the same object's DevButtonController passes that ID to the DevTutorialSceneController.
 */
#include "devtools/scenes/DevTutorialButtonController.h"

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "devtools/lobby/DevButtonController.h"
#include "devtools/scenes/DevTutorialSceneController.h"
#include "engine/canvas/Text.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {

void DevTutorialButtonController::Describe(Fields<DevTutorialButtonController>& fields) {
    fields.Base<Component>();
    fields.Add("buttonText", &DevTutorialButtonController::buttonText);
}
GORATH_REGISTER(DevTutorialButtonController);

void DevTutorialButtonController::Awake() {
    // The click comes through the button beside it, which gives it its press and its sound.
    GetComponent<DevButtonController>()->OnClick.Connect(this, [this](DevButtonController&) {
        // tutorialID is read at the click, not when the handler is connected, so Init may run
        // after Awake.
        DevTutorialSceneController::instance()->StartTutorial(tutorialID);
    });
}

void DevTutorialButtonController::Init(int index, const TutorialMatchData& tutorialMatchData) {
    buttonText->text = Format("{0}. {1}", index + 1, tutorialMatchData.referenceName);
    tutorialID = tutorialMatchData.ID;
}

}  // namespace gorath
