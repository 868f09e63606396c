/*
 * Describes one story to the reflection layer, builds its text key from the match ID and the
 * story's index, and looks the text up by that key. InitStrings must run before focusText for the
 * key to match the story's place.
 */
#include "tutorial/records/TutorialStoryData.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>

namespace gorath {

void TutorialStoryData::Describe(Fields<TutorialStoryData>& fields) {
    fields.Add("referenceName", &TutorialStoryData::referenceName);
    // Both triggers share one type and differ in their defaults: appear starts as Instant,
    // disappear as OnClick.
    fields.Add("appear", &TutorialStoryData::appear);
    fields.Add("disappear", &TutorialStoryData::disappear);
    fields.Add("isOngoing", &TutorialStoryData::isOngoing);
    fields.Add("isInteractable", &TutorialStoryData::isInteractable);
    fields.Add("activeAI", &TutorialStoryData::activeAI);
    fields.Add("exclusiveLane", &TutorialStoryData::exclusiveLane);
    fields.Add("handToLocal", &TutorialStoryData::handToLocal);
    fields.Add("textBoxVertOffset", &TutorialStoryData::textBoxVertOffset);
    fields.Add("focus", &TutorialStoryData::focus);
    fields.Add("timeScale", &TutorialStoryData::timeScale);
    fields.Add("actions", &TutorialStoryData::actions);
    fields.Add("foldOut", &TutorialStoryData::foldOut);
    fields.Add("focusTextStringID", &TutorialStoryData::focusTextStringID).Names("text");
}

void TutorialStoryData::InitStrings(int tutorialID, int index) {
    // For example, match 1 and index 0 give TUT_1_STORY_0_FOCUS_TEXT.
    focusTextStringID = fmt::format("TUT_{}_STORY_{}_FOCUS_TEXT", tutorialID, index);
}

std::string TutorialStoryData::focusText() const {
    return Strings::Get(focusTextStringID);
}

}  // namespace gorath
