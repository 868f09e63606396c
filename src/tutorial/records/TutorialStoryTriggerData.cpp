/*
 * Names the fields of a story trigger for the reflection layer, with one set serving all trigger
 * kinds.
 */
#include "tutorial/records/TutorialStoryTriggerData.h"

namespace gorath {

void TutorialStoryTriggerData::Describe(Fields<TutorialStoryTriggerData>& fields) {
    fields.Add("trigger", &TutorialStoryTriggerData::trigger);
    fields.Add("time", &TutorialStoryTriggerData::time);
    fields.Add("delay", &TutorialStoryTriggerData::delay);
    fields.Add("mana", &TutorialStoryTriggerData::mana);
    fields.Add("enemyHP", &TutorialStoryTriggerData::enemyHP);
    // A whole number, while time and delay are floats.
    fields.Add("maxWaitTime", &TutorialStoryTriggerData::maxWaitTime);
}

}  // namespace gorath
