#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

class UIDialogBoxController;
class UIEmotesPanelController;
class UISpecialOrbController;

/// The root of the battle's HUD.
class UIGameController : public Monoton<UIGameController> {
public:
    static void Describe(Fields<UIGameController>& fields);

    // TODO: not built yet.
    void Init() { isInited = true; }
    void OnGameInit(double /*gameStartTime*/) {}
    void OnGameStart() {}
    void StopInitCoroutines() {}

    Ref<GameObject> opponentSurrenderedGameObejct;
    Ref<UIEmotesPanelController> emotesPanel;
    Ref<UIDialogBoxController> dialogBoxController;
    Ref<UISpecialOrbController> manaPotionButton;
    Ref<UISpecialOrbController> gorathPowerButton;
    Ref<GameObject> attemptToReconnectToPlayerScreen;
    bool isInited = false;
};

}  // namespace gorath
