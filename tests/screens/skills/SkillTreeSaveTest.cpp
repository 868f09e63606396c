/*
 * Checks how closing the skill tree talks to the service: a refused save must put the stored
 * choices back and leave the menu usable, and closing without a change must send no request. Both
 * tests set the service's answer only once the tree is open, so that it meets the closing alone.
 */
#include <gtest/gtest.h>

#include "support/game/ErrorPopups.h"
#include "tests/screens/skills/SkillTreeFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

using SkillTreeSaveTest = SkillTreeFixture;

TEST_F(SkillTreeSaveTest, ARefusedSaveLiftsTheBlockerAndGivesTheChoicesBack) {
    struct Refusal {
        DownloadResult result;
        const char* title;
    };
    // Each result is paired with the string key of the title its error popup must show.
    const Refusal refusals[]{
        {DownloadResult::TimedOut, "SERVER_TIMEOUT"},
        {DownloadResult::CouldNotConnectServer, "SERVER_COULD_NOT_CONNECT"},
        {DownloadResult::Failure, "SERVER_ERROR"},
        {DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_CANCELED_ERROR),
         "PURCHASE_CANCELED_ERROR"},
        {DownloadResult::UpdateTheApp, "SERVER_UPDATE_APP"},
        {DownloadResult::ServerRunningOldVersion, "SERVER_RUNNING_OLD_VERION"},
    };
    // The stored state is the single choice {0}. The two taps in the loop would make it {1, 0}, so
    // a refusal must bring back both the old value and the old length of 1.
    Unlock(2);
    Choose({0});
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.title);
        SkillTreePopup& popup = OpenTree();
        TapSkill(popup, 0, 1);
        TapSkill(popup, 1, 0);
        service->SetTestDownloadResult(refusal.result);
        Tap("SkillTreePopup/Body/Frame/Close");
        Await([] { return !PopupText("Title").empty(); });
        EXPECT_EQ(PopupText("Title"), Strings::Get(refusal.title));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking()) << "the popup can be answered";
        EXPECT_FALSE(FindComponent<SkillTreePopup>());
        EXPECT_EQ(Choices(), std::vector<int>{0}) << "as the service has them";
        EXPECT_FALSE(profile().SkillSetChanged);
        EXPECT_EQ(record().Goraths.at(HeroId()).SkillTree.size(), 1u);
        // The service must answer normally again before the tree is reopened, and the error popup
        // has to be gone for the menu to take taps.
        service->SetTestDownloadResult(DownloadResult::Success);
        Popup::ClosePopups();
        ui().otherPopupManager->ClearStack(false);
        Step(2);
        // The tree shows what is kept, and takes new choices.
        SkillTreePopup& again = OpenTree();
        EXPECT_TRUE(Glows(again, 0, 0));
        EXPECT_FALSE(Glows(again, 0, 1));
        CloseTree();
    }
    // After six refusals an ordinary save still goes through.
    SkillTreePopup& popup = OpenTree();
    TapSkill(popup, 1, 1);
    CloseTree();
    EXPECT_EQ(record().Goraths.at(HeroId()).SkillTree.at(1), dto::Common::SkillType::Second);
}

TEST_F(SkillTreeSaveTest, ClosingWithoutAChangeSendsNothing) {
    Unlock(2);
    OpenTree();
    // Any request sent on closing would now time out and raise an error popup, so an empty title
    // shows that none was made.
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    CloseTree();
    EXPECT_TRUE(PopupText("Title").empty()) << "nothing was asked of the service";
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
}

}  // namespace
}  // namespace gorath
