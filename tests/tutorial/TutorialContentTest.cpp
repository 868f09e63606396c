#include <gmock/gmock.h>

#include "foundation/text/Strings.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"
#include "support/engine/WorldTest.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {
namespace {

class TutorialContentTest : public WorldTest {
protected:
    TutorialContentTest() {
        StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
        Strings::Init();
        Strings::SetLanguage({"us"});
    }
};

// A story that never completes, or a last story that leaves the player without orbs or the
// opponent asleep, would leave the player with no way forward.
TEST_F(TutorialContentTest, EveryMatchHandsTheBattleOverAndExplainsItself) {
    const auto& matches = InterfaceStaticData::tutorialMatches();
    ASSERT_FALSE(matches.empty());
    for (const auto& match : matches) {
        SCOPED_TRACE(match->referenceName);
        for (const TutorialStoryData& story : match->stories) {
            SCOPED_TRACE(story.referenceName);
            EXPECT_NE(story.appear.trigger, TutorialTriggerType::OnBattle);
            EXPECT_NE(story.disappear.trigger, TutorialTriggerType::OnBattle);
            const bool showsText = story.focus != TutorialStoryFocusType::None &&
                                   story.focus != TutorialStoryFocusType::DragUnit &&
                                   story.focus != TutorialStoryFocusType::DragSpell;
            if (showsText) EXPECT_NE(story.focusText(), "") << story.focusTextStringID;
        }
        if (match->stories.empty()) continue;
        EXPECT_TRUE(match->stories.back().isInteractable);
        EXPECT_TRUE(match->stories.back().activeAI);
    }
    const TutorialRuleData& first = matches.front()->rules;
    EXPECT_TRUE(first.restartOnFail);
    EXPECT_FALSE(first.surrenderAllowed);
}

}  // namespace
}  // namespace gorath
