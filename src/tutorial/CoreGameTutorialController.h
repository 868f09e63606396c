#pragma once

#include "foundation/singletons/Monoton.h"
#include "gamedata/orbs/OrbType.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {

/// Runs a scripted tutorial match. It exists in every match; outside a tutorial it restricts
/// nothing.
class CoreGameTutorialController : public Monoton<CoreGameTutorialController> {
public:
    bool isTutorial() const { return data != nullptr; }

    // TODO: not built yet.
    void Init(int tutorialID);
    void OnGameStart() {}
    bool HasAction(TutorialActionType /*actionType*/) const { return false; }
    bool IsAutoDrawActive(OrbType /*orbType*/) const { return true; }
    int IsOrbTypeLimited(OrbType /*orbType*/) const { return -1; }
    float GetLimitedOrbsSpawnTime() const { return 0; }
    int NumberOfCapturedOrAboutTo() const { return 0; }
    bool IsAIDisabled() const { return false; }
    bool IsLaneAllowed(int /*laneID*/) const { return true; }
    bool isInteractable() const { return true; }

    const TutorialMatchData* data = nullptr;
    bool isManaGainEnabled = true;
    bool isVillageDamageEnabled = true;
};

}  // namespace gorath
