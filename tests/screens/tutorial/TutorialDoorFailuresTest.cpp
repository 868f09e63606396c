// The door screen's unlock of the tutorial while the service fails: its notice and the choice of
// the revealed ancient each record a tip, and neither may keep the player from the match.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/text/Strings.h"
#include "gamedata/InterfaceStaticData.h"
#include "service/offline/DummyServerAdapter.h"
#include "tests/screens/ancients/AncientScreenFixture.h"
#include "tutorial/records/TutorialMatchData.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/Popup.h"

namespace gorath {
namespace {

using TutorialDoorFailuresTest = AncientScreenFixture;

TEST_F(TutorialDoorFailuresTest, ANoticeOrAChoiceWhoseTipFailsStillLeadsOnToTheMatch) {
    const auto& matches = InterfaceStaticData::tutorialMatches();
    const auto unlocking = std::ranges::find_if(matches, [](const auto& match) {
        return !match->uiUnlockData.empty() &&
               std::ranges::count(match->uiUnlockData[0].tipsIDs, "AncientUnitsUnlock") > 0;
    });
    ASSERT_NE(unlocking, matches.end());
    const int match = int(unlocking - matches.begin());
    const auto recorded = [](const char* tip) {
        return std::ranges::count(record().TipsSeen, tip) > 0;
    };
    const dto::Common::PlayerResponse player = record();
    for (const DownloadResult& failure :
         {DownloadResult::TimedOut, DownloadResult::CouldNotConnectServer, DownloadResult::Failure,
          DownloadResult::ServerRunningOldVersion, DownloadResult::Success}) {
        SCOPED_TRACE(failure.ToString());
        ui().screenManager->ClearStack();
        Popup::ClosePopups();
        ui().otherPopupManager->ClearStack(false);
        ui().otherPopupManager->ActivateBlocker(false);
        GameManager::instance()->SetTestResult(DownloadResult::Success);
        record() = player;
        ASSERT_EQ(Call(&LocalPlayerManager::LoadUser), DownloadResult::Success);
        InTheTutorial(match);
        // The service has the player there too, as its answers put the profile back.
        record().TutorialStep = match;
        record().TipsSeen.assign(model().TipsSeen.begin(), model().TipsSeen.end());
        const std::vector<std::string> tipsBefore = record().TipsSeen;

        ASSERT_TRUE(GameManager::TutorialManager().ShouldShowTutorialElement("AncientUnitsUnlock"));
        GameManager::instance()->SetTestResult(failure);
        UIAncientScreenController& screen = Open();
        ASSERT_TRUE(StepUntil([&] { return !screen.buttons.empty(); }, 10));
        EXPECT_TRUE(IsShown(Strings::Get("TUTORIAL_ANCIENT_UNIT_UNLOCK_TITLE")));
        TapLabel(Strings::Get("TUTORIAL_ANCIENT_UNIT_UNLOCK_CLOSE_TEXT"));
        EXPECT_FALSE(IsShown(Strings::Get("TUTORIAL_ANCIENT_UNIT_UNLOCK_TITLE")));
        TapLabel(Strings::Get("ANCIENT_UNIT_SCREEN_SELECT_UNIT"));
        EXPECT_TRUE(ReachesTheMatch());
        ASSERT_TRUE(StepUntil(
            [] {
                return model().TipsSeen.contains("AncientUnitUnlock_1") &&
                       !DummyServerAdapter::HasCallsUnderWay();
            },
            10));

        // The service keeps the player as they were, and so brings the unlock again.
        const bool taken = failure == DownloadResult::Success;
        EXPECT_EQ(recorded("AncientUnitsUnlock"), taken);
        EXPECT_EQ(recorded("AncientUnitUnlock_1"), taken);
        if (!taken) EXPECT_EQ(record().TipsSeen, tipsBefore);
        GameManager::instance()->SetTestResult(DownloadResult::Success);
    }
}

}  // namespace
}  // namespace gorath
