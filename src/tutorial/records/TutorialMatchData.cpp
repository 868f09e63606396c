/*
 * Describes the match record to the reflection layer, builds text keys from the match's ID and
 * looks texts up by key on request. InitStrings reads both ID and stories, so these must be filled
 * before it runs. The text getters only read the keys and never build them.
 */
#include "tutorial/records/TutorialMatchData.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>

namespace gorath {

void TutorialUIUnlockData::Describe(Fields<TutorialUIUnlockData>& fields) {
    fields.Add("tipsIDs", &TutorialUIUnlockData::tipsIDs);
}

void TutorialMatchData::Describe(Fields<TutorialMatchData>& fields) {
    fields.Add("ID", &TutorialMatchData::ID);
    fields.Add("referenceName", &TutorialMatchData::referenceName);
    fields.Add("rules", &TutorialMatchData::rules);
    fields.Add("stories", &TutorialMatchData::stories);
    fields.Add("uiUnlockData", &TutorialMatchData::uiUnlockData);
    fields.Add("localizedTitleIdWon", &TutorialMatchData::localizedTitleIdWon).Names("text");
    fields.Add("localizedDescriptionIdWon", &TutorialMatchData::localizedDescriptionIdWon)
        .Names("text");
    fields.Add("localizedTitleIdLost", &TutorialMatchData::localizedTitleIdLost).Names("text");
    fields.Add("localizedDescriptionIdLost", &TutorialMatchData::localizedDescriptionIdLost)
        .Names("text");
    fields.Add("tutorialAINameStringID", &TutorialMatchData::tutorialAINameStringID).Names("text");
}

std::optional<std::string> TutorialUIUnlockData::GetSelected() const {
    // Calling front() on an empty vector is undefined, so an empty list is answered with no value
    // first.
    if (tipsIDs.empty()) return std::nullopt;
    return tipsIDs.front();
}

void TutorialMatchData::InitStrings() {
    // Building a key from a number cannot fail short of running out of memory, so there is no
    // failure here to swallow before the stories' keys.
    SetDefaultKey(tutorialAINameStringID, fmt::format("TUT_{}_AI_NAME", ID));
    // The ID is the only part of these four keys that varies: match 3 gives STORYLINE_3_TITLE_WON
    // here and STORYLINE_3_TITLE_LOST below.
    SetDefaultKey(localizedTitleIdWon, fmt::format("STORYLINE_{}_TITLE_WON", ID));
    SetDefaultKey(localizedDescriptionIdWon, fmt::format("STORYLINE_{}_DESCRIPTION_WON", ID));
    SetDefaultKey(localizedTitleIdLost, fmt::format("STORYLINE_{}_TITLE_LOST", ID));
    SetDefaultKey(localizedDescriptionIdLost, fmt::format("STORYLINE_{}_DESCRIPTION_LOST", ID));
    int index = 0;
    // The index counts from 0 in list order, so the third story of match 2 gets index 2. Inserting
    // or moving a story therefore changes the keys of the stories after it.
    for (TutorialStoryData& story : stories) story.InitStrings(ID, index++);
}

std::string TutorialMatchData::tutorialAIName() const {
    // The lookup runs on each call and the record keeps only the key, not the text.
    return Strings::Get(tutorialAINameStringID);
}

std::string TutorialMatchData::localizedTitleWon() const {
    return Strings::Get(localizedTitleIdWon);
}

std::string TutorialMatchData::localizedDescriptionWon() const {
    return Strings::Get(localizedDescriptionIdWon);
}

std::string TutorialMatchData::localizedTitleLost() const {
    return Strings::Get(localizedTitleIdLost);
}

std::string TutorialMatchData::localizedDescriptionLost() const {
    return Strings::Get(localizedDescriptionIdLost);
}

}  // namespace gorath
