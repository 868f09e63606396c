#include "battle/hud/UIGameController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/UIDialogBoxController.h"
#include "battle/hud/UIEmotesPanelController.h"
#include "battle/hud/UISpecialOrbController.h"

namespace gorath {

GORATH_REGISTER(UIGameController);

void UIGameController::Describe(Fields<UIGameController>& fields) {
    fields.Base<Component>();
    fields.Add("opponentSurrenderedGameObejct", &UIGameController::opponentSurrenderedGameObejct);
    fields.Add("emotesPanel", &UIGameController::emotesPanel);
    fields.Add("dialogBoxController", &UIGameController::dialogBoxController);
    fields.Add("manaPotionButton", &UIGameController::manaPotionButton);
    fields.Add("gorathPowerButton", &UIGameController::gorathPowerButton);
    fields.Add("attemptToReconnectToPlayerScreen",
               &UIGameController::attemptToReconnectToPlayerScreen);
}

}  // namespace gorath
