/*
 * Names the fields of a story action for the reflection layer, one flat set shared by all action
 * kinds.
 */
#include "tutorial/records/TutorialStoryActionData.h"

namespace gorath {

void TutorialStoryActionData::Describe(Fields<TutorialStoryActionData>& fields) {
    fields.Add("action", &TutorialStoryActionData::action);
    fields.Add("unit", &TutorialStoryActionData::unit);
    fields.Add("spell", &TutorialStoryActionData::spell);
    fields.Add("laneID", &TutorialStoryActionData::laneID);
    fields.Add("target", &TutorialStoryActionData::target);
    fields.Add("animation", &TutorialStoryActionData::animation);
    // The quoted spelling is the field's registered name; changing it here changes that name even
    // if the member stays.
    fields.Add("onDissapear", &TutorialStoryActionData::onDissapear);
    fields.Add("enable", &TutorialStoryActionData::enable);
    fields.Add("spawnTime", &TutorialStoryActionData::spawnTime);
}

}  // namespace gorath
