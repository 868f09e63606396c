#pragma once

#include <string>
#include <vector>

#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/input/Input.h"
#include "support/game/BattleTest.h"
#include "tutorial/CoreGameTutorialController.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {

/// A story that lets the player and the computer act.
inline TutorialStoryData Story(TutorialTriggerType appear, TutorialTriggerType disappear) {
    TutorialStoryData story;
    story.appear.trigger = appear;
    story.disappear.trigger = disappear;
    story.activeAI = true;
    story.isInteractable = true;
    return story;
}

inline TutorialStoryActionData StoryAction(TutorialActionType type, int orbID = 0) {
    TutorialStoryActionData action;
    action.action = type;
    action.unit.orbID = orbID;
    action.spell.orbID = orbID;
    return action;
}

/// A tutorial match of the real battle scene, played with stories that the test writes.
class TutorialTest : public BattleTest {
protected:
    using enum TutorialTriggerType;

    TutorialTest() {
        InGameEvents::ShowGameOverScreen().Connect([this] { ++resultScreens; });
    }

    /// A match of the design data (one that allows surrender and has no retry) with these stories,
    /// up to the first frame of its battle.
    void StartTutorial(std::vector<TutorialStoryData> stories, int matchID = 2) {
        TutorialMatchData& match = *InterfaceStaticData::tutorialMatches().at(matchID);
        match.stories = std::move(stories);
        connector().InitTutorialMatch(match.ID, localSettings);
        if (!StepUntil([] { return PlayerManager::GetLocalPlayer() && session().isInSession; }, 30))
            throw std::runtime_error("The tutorial battle did not start");
    }

    static CoreGameTutorialController& tutorial() {
        return *CoreGameTutorialController::instance();
    }

    /// One letter per story: W waiting, A active, C complete.
    static std::string States() {
        std::string states;
        for (const TutorialStory& story : tutorial().stories)
            states += story.isComplete ? 'C' : story.isActive ? 'A' : 'W';
        return states;
    }

public:
    /// A tap that comes up in the next frame.
    void Click() {
        Input::Queue(input::PointerButton{{4, 4}, true});
        Step();
        Input::Queue(input::PointerButton{{4, 4}, false});
        Step();
    }

protected:
    int resultScreens = 0;
};

}  // namespace gorath
