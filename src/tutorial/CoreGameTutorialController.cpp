#include "tutorial/CoreGameTutorialController.h"

#include "base/reflect/Fields.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {

GORATH_REGISTER(CoreGameTutorialController);

void CoreGameTutorialController::Init(int tutorialID) {
    data = InterfaceStaticData::GetTutorialMatchData(tutorialID);
}

}  // namespace gorath
