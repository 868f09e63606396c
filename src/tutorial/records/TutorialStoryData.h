#pragma once

#include "base/reflect/Enum.h"
#include "base/reflect/Fields.h"
#include "tutorial/records/TutorialStoryActionData.h"
#include "tutorial/records/TutorialStoryTriggerData.h"

#include <string>
#include <vector>

namespace gorath {

GORATH_NAMED_ENUM(TutorialStoryFocusType, None, UnitOrb, SpellOrb, ManaBar, HealthBar, DragUnit,
                  DragSpell, CapturingUnit, EnemyBase, CannonsAndPlayerBase, CannonsAndEnemyBase,
                  ManaBundle, GorathPower, Cannons, BattelingUnits, Nothing, UnitSlots, SpellSlots,
                  LocalGorath, RemoteGorath, EnemyDamageMarker, ManaBundleCharges,
                  GorathPowerCharges);

/// One beat of a tutorial match: when it shows, what it points at and says, and what it does.
struct TutorialStoryData {
    using TutorialStoryFocusType = gorath::TutorialStoryFocusType;

    static void Describe(Fields<TutorialStoryData>& fields);

    /// Sets the text key from the story's place, whatever the document said.
    void InitStrings(int tutorialID, int index);
    std::string focusText() const;

    std::string referenceName = "New Story";
    TutorialStoryTriggerData appear;
    TutorialStoryTriggerData disappear{TutorialTriggerType::OnClick};
    /// Does not hold back the stories after it.
    bool isOngoing = false;
    /// The player may drag orbs meanwhile.
    bool isInteractable = false;
    bool activeAI = false;
    /// The only lane that takes orbs; -1 for all, -2 for those that hold enemies.
    int exclusiveLane = -1;
    bool handToLocal = true;
    float textBoxVertOffset = 0;
    TutorialStoryFocusType focus = TutorialStoryFocusType::None;
    float timeScale = 1;
    std::vector<TutorialStoryActionData> actions;
    bool foldOut = false;
    std::string focusTextStringID;
};

}  // namespace gorath
