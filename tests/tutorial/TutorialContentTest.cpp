#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <string>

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

// The lessons call out a card in bold as the hand shows it. The design data's own names of the
// kinds ("Berserker", "Freeze") are not what the cards say, and would send the player looking
// for a card that is not there.
TEST_F(TutorialContentTest, BoldWordsCallCardsByTheNamesOnTheCards) {
    std::set<std::string> shown;
    std::set<std::string> internal;
    const auto collect = [&](const auto& records) {
        for (const auto& record : records) {
            shown.insert(record->localizedName());
            internal.insert(record->orbReferenceName());
            internal.insert(record->orbReferenceName() + "s");
        }
    };
    collect(StaticDataManager::instance()->units());
    collect(StaticDataManager::instance()->spells());
    ASSERT_TRUE(shown.contains("Redmane"));

    const std::regex bold("<b>(.*?)</b>");
    int calledOut = 0;
    for (const auto& match : InterfaceStaticData::tutorialMatches()) {
        for (const TutorialStoryData& story : match->stories) {
            const std::string text = story.focusText();
            for (std::sregex_iterator it(text.begin(), text.end(), bold), end; it != end; ++it) {
                const std::string word = (*it)[1];
                if (shown.contains(word)) ++calledOut;
                EXPECT_FALSE(internal.contains(word) && !shown.contains(word))
                    << story.focusTextStringID << ": " << text;
            }
        }
    }
    EXPECT_GE(calledOut, 5) << "the lessons that introduce a card name it";
}

}  // namespace
}  // namespace gorath
