#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameManager.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/units/AncientUnit.h"
#include "screens/ancients/AncientDoorPlan.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "screens/lobby/LobbyScreen.h"
#include "tests/screens/ancients/AncientScreenFixture.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/records/TutorialMatchData.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/Popup.h"

namespace gorath {
namespace {

using Door = AncientDoorPlan::Door;
constexpr Door O = Door::Open, C = Door::Closed, U = Door::Untouched;

TEST(AncientDoorPlanTest, PicksTheDoorsButtonsAndCountdownFromTheProfile) {
    struct Case {
        const char* name;
        bool completed;
        std::set<std::string> seen;
        std::set<std::string> due;
        bool regular;
        int reveal;
        std::string tip;
        std::array<Door, 3> doors;
        std::array<bool, 3> normal;
        bool countdown;
    };
    const Case cases[] = {
        {"after every unlock",
         true,
         {"AncientUnitUnlock_3"},
         {},
         true,
         -1,
         "",
         {O, O, O},
         {false, false, false},
         false},
        {"first unlock due",
         false,
         {},
         {"AncientUnitUnlock_1"},
         false,
         0,
         "AncientUnitUnlock_1",
         {C, C, C},
         {false, false, false},
         false},
        {"both due: the second wins",
         false,
         {},
         {"AncientUnitUnlock_1", "AncientUnitUnlock_2"},
         false,
         1,
         "AncientUnitUnlock_2",
         {O, C, C},
         {false, false, false},
         false},
        {"last unlock after the tutorial records nothing here",
         true,
         {"AncientUnitUnlock_1", "AncientUnitUnlock_2"},
         {},
         false,
         2,
         "",
         {O, O, C},
         {false, false, false},
         false},
        {"first seen, nothing due",
         false,
         {"AncientUnitUnlock_1"},
         {},
         false,
         -1,
         "",
         {O, U, U},
         {true, false, false},
         true},
        {"both seen, nothing due",
         false,
         {"AncientUnitUnlock_1", "AncientUnitUnlock_2"},
         {},
         false,
         -1,
         "",
         {O, O, U},
         {true, true, false},
         true},
        // No door, no button and no countdown: only the continue button leads on.
        {"nothing seen, nothing due",
         false,
         {},
         {},
         false,
         -1,
         "",
         {U, U, U},
         {false, false, false},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AncientDoorPlan plan = PlanAncientDoors(
            c.completed, c.seen, [&](const std::string& tip) { return c.due.contains(tip); });
        EXPECT_EQ(plan.regular, c.regular);
        EXPECT_EQ(plan.numberToUnlock, c.reveal);
        EXPECT_EQ(plan.tipToMark, c.tip);
        EXPECT_EQ(plan.doors, c.doors);
        EXPECT_EQ(plan.normalButtons, c.normal);
        EXPECT_EQ(plan.countdownAtOnce, c.countdown);
    }
}

using UIAncientScreenControllerTest = AncientScreenFixture;

TEST_F(UIAncientScreenControllerTest, TheRegularCountdownEndsInAMatchWithNoneChosen) {
    model().TutorialCompleted = true;
    model().TipsSeen.insert("AncientUnitUnlock_3");
    LobbyScreen::record().currentAncientId = 0;
    UIAncientScreenController& screen = Open();
    ASSERT_TRUE(StepUntil([&] { return screen._shouldUpdateProgressBar; }, 5));
    EXPECT_EQ(screen.buttons.size(), 3u);
    for (const auto& door : screen.doors) EXPECT_TRUE(door->doneLoading);
    StepSeconds(1.5);
    EXPECT_EQ(screen.progressBarTimerLabel->text, "0:08");
    ASSERT_TRUE(ReachesTheMatch());
    EXPECT_TRUE(StepUntil([] { return LobbyScreen::record().currentAncientId == -1; }, 10));
}

TEST_F(UIAncientScreenControllerTest, AChosenUnitIsTakenIntoTheMatchAndLaterClicksAreIgnored) {
    model().TutorialCompleted = true;
    model().TipsSeen.insert("AncientUnitUnlock_3");
    UIAncientScreenController& screen = Open();
    ASSERT_TRUE(StepUntil([&] { return screen._shouldUpdateProgressBar; }, 5));
    const auto chosen = screen.buttons[1]->ancientUnit;
    ASSERT_TRUE(chosen);
    screen.buttons[1]->OnClick();
    EXPECT_FALSE(screen._shouldUpdateProgressBar);
    screen.buttons[0]->OnClick();
    StepSeconds(0.5);
    EXPECT_LT(screen.progressBarTimerLabel->color.a, 0.1f)
        << "the stopped count fades with its bar";
    ASSERT_TRUE(ReachesTheMatch());
    EXPECT_TRUE(StepUntil(
        [&] { return LobbyScreen::record().currentAncientId == chosen->unitData->ID; }, 10));
}

/// The tutorial match whose menus unlock that tip.
int MatchUnlocking(const std::string& tip) {
    const auto& matches = InterfaceStaticData::tutorialMatches();
    for (int i = 0; i < std::ssize(matches); ++i) {
        for (const auto& unlock : matches[i]->uiUnlockData) {
            if (std::ranges::count(unlock.tipsIDs, tip) > 0) return i;
        }
    }
    return -1;
}

TEST_F(UIAncientScreenControllerTest, TheDueUnlockRevealsItsDoorAndChoosingItRecordsTheTip) {
    const int match = MatchUnlocking("AncientUnitUnlock_1");
    ASSERT_GE(match, 0);
    InTheTutorial(match);
    UIAncientScreenController& screen = Open();
    StepSeconds(1);
    EXPECT_FALSE(screen.continueButton->gameObject()->activeSelf());
    ASSERT_TRUE(screen.doors[0]->ancientUnit);
    EXPECT_FALSE(screen.doors[0]->ancientUnit->gameObject()->activeSelf()) << "behind its door";
    ASSERT_TRUE(StepUntil([&] { return !screen.buttons.empty(); }, 8));
    EXPECT_TRUE(screen.doors[0]->ancientUnit->gameObject()->activeSelf()) << "revealed";
    StepSeconds(2);
    ASSERT_EQ(screen.buttons.size(), 1u);
    EXPECT_EQ(screen.buttons[0]->index, 0);
    EXPECT_FALSE(screen._shouldUpdateProgressBar) << "no countdown during an unlock";
    // The player first closes the unlock popup, then taps the door's "Choose".
    TapLabel("Show me");
    TapLabel(Strings::Get("ANCIENT_UNIT_SCREEN_SELECT_UNIT"));
    EXPECT_TRUE(StepUntil([&] { return model().TipsSeen.contains("AncientUnitUnlock_1"); }));
    EXPECT_TRUE(ReachesTheMatch());
}

TEST_F(UIAncientScreenControllerTest, WithNothingUnlockedOnlyTheContinueButtonLeadsOn) {
    InTheTutorial(0);
    UIAncientScreenController& screen = Open();
    StepSeconds(12);
    EXPECT_TRUE(screen.buttons.empty());
    EXPECT_FALSE(screen._shouldUpdateProgressBar);
    EXPECT_FALSE(dynamic_cast<LobbyScreen*>(ui().screenManager->currentScreen.get()))
        << "no countdown takes the player on";
    ASSERT_TRUE(screen.continueButton->gameObject()->activeSelf());
    TapLabel(Strings::Get("BUY_ANCIENT_UNIT_SCREEN_CONTINUE_BUTTON"));
    EXPECT_TRUE(ReachesTheMatch());
    EXPECT_TRUE(StepUntil([] { return LobbyScreen::record().currentAncientId == -1; }, 10));
}

}  // namespace
}  // namespace gorath

namespace gorath {
namespace {

TEST_F(UIAncientScreenControllerTest, EachFlowShowsItsUnitsOffersItsButtonsAndStartsWithTheChoice) {
    const int first = MatchUnlocking("AncientUnitUnlock_1");
    const int second = MatchUnlocking("AncientUnitUnlock_2");
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first);
    constexpr int done = 12;
    const std::string u1 = "AncientUnitUnlock_1", u2 = "AncientUnitUnlock_2",
                      u3 = "AncientUnitUnlock_3";
    struct Case {
        const char* name;
        int match;
        std::set<std::string> seen;
        /// Which units stand in view once the buttons are up.
        std::array<bool, 3> shown;
        /// The door of each button, in spawn order.
        std::vector<int> buttons;
        /// The button tapped; -1 lets the countdown run out.
        int choose;
        /// The unlock tip that the choice records, if any.
        std::string tip;
        /// Whether the countdown runs while the player chooses.
        bool countdown;
        /// Whether the continue button shows meanwhile.
        bool continues;
    };
    const Case cases[] = {
        {"regular, the countdown runs out", done, {u1, u2, u3}, {1, 1, 1}, {0, 1, 2}, -1, "", 1, 1},
        {"regular, a unit chosen", done, {u1, u2, u3}, {1, 1, 1}, {0, 1, 2}, 1, "", 1, 1},
        {"the first unlock due", first, {}, {1, 0, 0}, {0}, 0, u1, 0, 0},
        {"the first unlock seen, nothing due", first, {u1}, {1, 0, 0}, {0}, 0, "", 1, 1},
        {"the second unlock due", second, {u1}, {1, 1, 0}, {1}, 0, u2, 0, 0},
        {"both unlocks seen, nothing due", second, {u1, u2}, {1, 1, 0}, {0, 1}, 1, "", 1, 1},
        {"the last unlock, after the tutorial", done, {u1, u2}, {1, 1, 1}, {2}, 0, "", 0, 0},
        {"nothing seen, nothing due", 0, {}, {0, 0, 0}, {}, -1, "", 0, 1},
    };
    const dto::Common::PlayerResponse player = record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each visit from a fresh menu and the player as the service first had them.
        ui().screenManager->ClearStack();
        Popup::ClosePopups();
        ui().otherPopupManager->ClearStack(false);
        ui().otherPopupManager->ActivateBlocker(false);
        record() = player;
        ASSERT_EQ(Call(&LocalPlayerManager::LoadUser), DownloadResult::Success);
        InTheTutorial(c.match);
        model().TutorialCompleted = c.match >= done;
        model().TipsSeen.insert(c.seen.begin(), c.seen.end());
        model().TipsSeen.insert("AncientUnitsUnlock");
        record().TipsSeen.assign(model().TipsSeen.begin(), model().TipsSeen.end());
        LobbyScreen::record().currentAncientId = -2;

        UIAncientScreenController& screen = Open();
        ASSERT_TRUE(StepUntil([&] { return screen.buttons.size() == c.buttons.size(); }, 10));
        StepSeconds(1);
        ASSERT_EQ(screen.buttons.size(), c.buttons.size()) << "no more come";
        for (int door = 0; door < 3; ++door) {
            const auto& model = screen.doors[door]->ancientUnit;
            EXPECT_EQ(model && model->gameObject()->activeInHierarchy(), c.shown[door]) << door;
        }
        for (std::size_t i = 0; i < c.buttons.size(); ++i)
            EXPECT_EQ(screen.buttons[i]->index, c.buttons[i]);
        EXPECT_EQ(screen._shouldUpdateProgressBar, c.countdown);
        EXPECT_EQ(screen.continueButton->gameObject()->activeInHierarchy(), c.continues);

        int expected = -1;
        if (c.choose >= 0) {
            const int door = c.buttons[c.choose];
            expected = screen.ancientUnits[door]->unitData->ID;
            Tap("Buttons/Slot" + std::to_string(door) + "/BuyButton/Face");
        } else if (!c.countdown) {
            TapLabel(Strings::Get("BUY_ANCIENT_UNIT_SCREEN_CONTINUE_BUTTON"));
        }
        ASSERT_TRUE(ReachesTheMatch());
        EXPECT_TRUE(
            StepUntil([&] { return LobbyScreen::record().currentAncientId == expected; }, 10))
            << LobbyScreen::record().currentAncientId << " for " << expected;
        for (const std::string& tip : {u1, u2}) {
            EXPECT_EQ(model().TipsSeen.contains(tip), c.seen.contains(tip) || tip == c.tip) << tip;
        }
    }
}

}  // namespace
}  // namespace gorath
