/*
 * Makes a button for each tutorial match when the scene starts, and hands the match of a clicked
 * button to the GorathConnector until one start has succeeded.
 */
#include "devtools/scenes/DevTutorialSceneController.h"

#include "base/reflect/Fields.h"
#include "battle/match/connection/GorathConnector.h"
#include "devtools/scenes/DevTutorialButtonController.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "gamedata/InterfaceStaticData.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {

void DevTutorialSceneController::Describe(Fields<DevTutorialSceneController>& fields) {
    fields.Base<Component>();
    fields.Add("buttonParent", &DevTutorialSceneController::buttonParent);
    fields.Add("devTutorialButtonPrefab", &DevTutorialSceneController::devTutorialButtonPrefab);
}
GORATH_REGISTER(DevTutorialSceneController);

void DevTutorialSceneController::Start() {
    const auto& matches = InterfaceStaticData::tutorialMatches();
    // Init gets the index counted from 0 and adds the 1 for the label itself.
    for (int i = 0; i < std::ssize(matches); ++i)
        Instantiate(devTutorialButtonPrefab, buttonParent.get())->Init(i, *matches[i]);
}

void DevTutorialSceneController::StartTutorial(int tutorialID) {
    // Once a match has started, further clicks end here, because nothing sets the flag back during
    // this controller's life.
    if (isStartingTutorial) return;
    // Marked only once the connector has taken the match: a start it refused with an exception
    // leaves the buttons open for another try.
    GorathConnector::instance()->InitTutorialMatch(tutorialID, "Tutorial Player", "", 0, 0, 0, 3, 3,
                                                   3, 3, -1, {});
    isStartingTutorial = true;
}

}  // namespace gorath
