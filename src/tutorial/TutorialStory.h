#pragma once

#include <vector>

#include "tutorial/records/TutorialStoryData.h"

namespace gorath {

class CoreGameTutorialController;

/// One story of a running tutorial match: it waits for its appear trigger, is active until its
/// disappear trigger, and is then complete for good.
class TutorialStory {
public:
    TutorialStory(const TutorialStoryData& data, CoreGameTutorialController& controller);

    /// The delay of the trigger that would move the story on with this kind, else 0.
    float GetDelay(TutorialTriggerType triggerType) const;

    void HandleTrigger(TutorialTriggerType trigger);
    /// `delay` is the real time since the last story activity.
    void HandleTimeTrigger(float delay);
    void HandleManaValueTrigger(int manaValue);
    void HandleEnemyTotalHP(int totalEnemyHP);

    void MarkActive();
    void MarkComplete();
    /// Feeds enemy units while active, and counts the time spent below normal speed.
    void ManualUpdate();

    const TutorialStoryActionData* GetAction(TutorialActionType actionType) const;
    std::vector<const TutorialStoryActionData*> GetActions(TutorialActionType actionType) const;

    /// 0 pauses the battle and every sound but the music; anything else resumes them.
    static void SetTimeScale(float timeScale);

    bool isWaiting() const { return !isActive; }
    bool isOpen() const { return isActive && !isComplete; }

    const TutorialStoryData* data;
    bool isActive = false;
    bool isComplete = false;
    /// Real seconds spent below normal speed, which lengthen every `maxWaitTime`.
    float maxWaitTimeDelay = 0;

private:
    void ExecuteActions();
    void ExecuteAction(const TutorialStoryActionData& action);
    void TriggerGorathAnimation() const;
    void SpawnEnemyUnits() const;

    CoreGameTutorialController* controller;
};

}  // namespace gorath
