#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

class DevTutorialButtonController;

/// A bare scene with a button for each tutorial match. It starts at most one.
class DevTutorialSceneController : public Monoton<DevTutorialSceneController> {
public:
    static void Describe(Fields<DevTutorialSceneController>& fields);

    void StartTutorial(int tutorialID);

private:
    void Start() override;

    Ref<Transform> buttonParent;
    Ref<DevTutorialButtonController> devTutorialButtonPrefab;
    bool isStartingTutorial = false;
};

}  // namespace gorath
