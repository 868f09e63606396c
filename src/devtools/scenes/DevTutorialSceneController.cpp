#include "devtools/scenes/DevTutorialSceneController.h"

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "battle/match/connection/GorathConnector.h"
#include "devtools/lobby/DevButtonController.h"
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
    int number = 0;
    for (const auto& match : InterfaceStaticData::tutorialMatches()) {
        const auto button = Instantiate(devTutorialButtonPrefab, buttonParent.get());
        button->SetText(Format("{0}. {1}", ++number, match->referenceName));
        button->OnClick.Connect(
            this, [this, id = match->ID](DevButtonController&) { StartTutorial(id); });
    }
}

void DevTutorialSceneController::StartTutorial(int tutorialID) {
    if (isStartingTutorial) return;
    const PlayerGameSettings player{
        .username = "Tutorial Player",
        .numManaBundles = 3,
        .maxManaBundles = 3,
        .numGorathPowers = 3,
        .maxGorathPowers = 3,
        .ancientUnit = -1,
    };
    // Marked only once the connector has taken the match: a start it refused with an exception
    // leaves the buttons open for another try.
    GorathConnector::instance()->InitTutorialMatch(tutorialID, player);
    isStartingTutorial = true;
}

}  // namespace gorath
