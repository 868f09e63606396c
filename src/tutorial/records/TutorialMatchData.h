#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/IGorathEditorDataObject.h"
#include "gamedata/ILocalizedDataObject.h"
#include "tutorial/records/TutorialRuleData.h"
#include "tutorial/records/TutorialStoryData.h"

#include <optional>
#include <string>
#include <vector>

namespace gorath {

/// The menu tips that a tutorial match unlocks.
struct TutorialUIUnlockData {
    static void Describe(Fields<TutorialUIUnlockData>& fields);

    std::optional<std::string> GetSelected() const;

    std::vector<std::string> tipsIDs;
};

/// One scripted match of the tutorial.
struct TutorialMatchData : IGorathEditorDataObject, ILocalizedDataObject {
    static void Describe(Fields<TutorialMatchData>& fields);

    int gorathEditorDataID() const override { return ID; }
    std::string gorathEditorDataName() const override { return referenceName; }
    /// Also builds the keys of the stories.
    void InitStrings() override;
    /// Nothing to prepare: a match is played from its data as it stands.
    void Init() {}

    std::string tutorialAIName() const;
    std::string localizedTitleWon() const;
    std::string localizedDescriptionWon() const;
    std::string localizedTitleLost() const;
    std::string localizedDescriptionLost() const;

    /// Its position among the tutorial matches.
    int ID = 0;
    std::string referenceName = "Tutorial";
    TutorialRuleData rules;
    std::vector<TutorialStoryData> stories;
    /// The menus consult only the first.
    std::vector<TutorialUIUnlockData> uiUnlockData;
    std::string localizedTitleIdWon;
    std::string localizedDescriptionIdWon;
    std::string localizedTitleIdLost;
    std::string localizedDescriptionIdLost;
    std::string tutorialAINameStringID;
};

}  // namespace gorath
