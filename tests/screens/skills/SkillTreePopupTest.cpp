/*
 * Runs the skill tree popup through the offline menu and checks both what the player sees and what
 * is stored. A test sets the open rows and the hero's choices with Unlock and Choose, opens the
 * tree with OpenTree, taps skills, then compares three views of the same state: the cells of the
 * list, the selected hero's choices in the model, and the service's record. Choices reach the
 * record when the tree is closed, so the checks on saved data come after CloseTree. The fixture
 * marks the first-choice tip as seen, and the last test takes that back to meet the guided first
 * choice.
 */
#include <gtest/gtest.h>

#include "base/text/Format.h"
#include "screens/tutorial/UITutorialHighlight.h"
#include "tests/screens/skills/SkillTreeFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

using SkillTreePopupTest = SkillTreeFixture;

TEST_F(SkillTreePopupTest, ShowsEveryRowWithTheShutOnesDimmedAndTheNewestOpenOneCurrent) {
    struct Case {
        int unlocked;
        int current;  // -1 for none
    };
    // The current row is the newest open one, so 3 open rows make row 2 current. At both ends
    // there is none: with 0 rows open nothing can be current, and with the whole tree open no row
    // is marked either.
    for (const Case c : {Case{0, -1}, Case{1, 0}, Case{3, 2}, Case{Rows(), -1}}) {
        SCOPED_TRACE(c.unlocked);
        Unlock(c.unlocked);
        Choose({});
        // The menu stays open from one pass to the next, so OpenTree only taps its button again.
        // That works because each pass ends with CloseTree.
        SkillTreePopup& popup = OpenTree();
        ASSERT_EQ(std::ssize(popup.contentList()), Rows());
        EXPECT_EQ(popup.tutorialBlocker()->activeSelf(), c.unlocked == 0);
        for (int i = 0; i < Rows(); ++i) {
            SCOPED_TRACE(i);
            // Cell scrolls a row into view when the list has no container for it, so the cell is
            // fetched inside the loop and used for this row only.
            const SkillTreeCell& cell = Cell(popup, i);
            const bool open = i < c.unlocked;
            EXPECT_EQ(cell.shown()->index, i);
            EXPECT_EQ(cell.shown()->Enabled, open);
            EXPECT_EQ(cell.shown()->Current, i == c.current);
            EXPECT_EQ(cell.background()->spriteName(), i == c.current
                                                           ? SkillTreeCell::BACKGROUND_CURRENT_LEVEL
                                                           : SkillTreeCell::BACKGROUND_LEVEL);
            EXPECT_EQ(cell.description()->text,
                      Strings::Get(open ? "SKILL_TREE_NONE_SELECTED" : "SKILL_TREE_LOCKED"));
            EXPECT_FLOAT_EQ(cell.description()->alpha(), open ? 1 : SkillTreeCell::LOCKED_ALPHA);
            EXPECT_FLOAT_EQ(cell.slots()[0].btnSkill->GetComponent<Widget>()->alpha(),
                            open ? 1 : SkillTreeCell::LOCKED_ALPHA);
            // Choose({}) left the hero without a choice, so an open row still waits for one and
            // wears the badge, while a shut row has nothing to offer yet.
            EXPECT_EQ(cell.notificationBadge()->gameObject()->activeSelf(), open);
            EXPECT_TRUE(cell.slots()[0].Sprite2D->sprite) << "every skill has its icon";
        }
        if (c.unlocked == 0) {
            // The text over the shut tree names the level of the first row, the one that opens
            // next.
            EXPECT_TRUE(IsShown(Format(Strings::Get("SKILL_TREE_BLOCKER_TEXT"),
                                       std::to_string(design().Skills[0]->level))));
        }
        CloseTree();
    }
}

TEST_F(SkillTreePopupTest, ChoicesInOpenRowsAreSavedOnCloseAndShownOnReopening) {
    Unlock(3);
    SkillTreePopup& popup = OpenTree();
    TapSkill(popup, 0, 1);
    TapSkill(popup, 1, 0);
    TapSkill(popup, 1, 1);  // a change of mind
    // The list has one entry per open row, holding the slot chosen or -1. Row 1 keeps only its
    // later tap, slot 1, and the untouched row 2 stays at -1.
    EXPECT_EQ(Choices(), (std::vector<int>{1, 1, -1}));
    EXPECT_TRUE(Glows(popup, 1, 1));
    EXPECT_FALSE(Glows(popup, 1, 0));
    EXPECT_EQ(Cell(popup, 1).description()->text,
              design().Skills[1]->skillPoints[1]->localizedName());
    // The badge follows the choice: row 1 has one now and loses it, row 2 is open and still
    // without.
    EXPECT_FALSE(Cell(popup, 1).notificationBadge()->gameObject()->activeSelf());
    EXPECT_TRUE(Cell(popup, 2).notificationBadge()->gameObject()->activeSelf());

    // A skill of a shut row can be read, but not chosen.
    TapSkill(popup, 5, 0);
    EXPECT_TRUE(IsShown(design().Skills[5]->skillPoints[0]->localizedDescription()));
    EXPECT_EQ(Choices(), (std::vector<int>{1, 1, -1}));
    EXPECT_FALSE(Glows(popup, 5, 0));

    CloseTree();
    // The record counts from None, one above the slot: slot 1 is kept as Second, and the -1 of row
    // 2 as None.
    const auto& saved = record().Goraths.at(HeroId()).SkillTree;
    EXPECT_EQ(saved.at(0), dto::Common::SkillType::Second);
    EXPECT_EQ(saved.at(1), dto::Common::SkillType::Second);
    EXPECT_EQ(saved.at(2), dto::Common::SkillType::None);
    EXPECT_FALSE(profile().SkillSetChanged);
    // The same menu is asked again after the second visit, so the reference has to stay good while
    // the tree opens and closes over it.
    const FrontScreen& menu = *FindComponent<FrontScreen>();
    EXPECT_TRUE(menu._regular->skillsButtonBadge->gameObject()->activeSelf()) << "row 2 waits";

    SkillTreePopup& again = OpenTree();
    EXPECT_TRUE(Glows(again, 0, 1));
    EXPECT_TRUE(Glows(again, 1, 1));
    TapSkill(again, 2, 0);
    CloseTree();
    // Slot 0 of row 2 is stored as First. With it the three open rows are chosen, and the menu's
    // badge goes out.
    EXPECT_EQ(record().Goraths.at(HeroId()).SkillTree.at(2), dto::Common::SkillType::First);
    EXPECT_FALSE(menu._regular->skillsButtonBadge->gameObject()->activeSelf());
}

TEST_F(SkillTreePopupTest, OnlyTheLastTappedSkillIsFramedAndATapOnItAgainChangesNothing) {
    Unlock(4);
    Choose({0});  // past the first choice, which the tree holds the player to
    SkillTreePopup& popup = OpenTree();
    EXPECT_FALSE(popup.selectedSkillFrame()->activeSelf()) << "nothing tapped yet";
    TapSkill(popup, 1, 0);
    EXPECT_TRUE(popup.selectedSkillFrame()->activeSelf());
    EXPECT_TRUE(Framed(popup, 1, 0));
    TapSkill(popup, 3, 1);
    EXPECT_FALSE(Framed(popup, 1, 0));
    EXPECT_EQ(popup.clicked()->index, 3);
    EXPECT_TRUE(Framed(popup, 3, 1));

    // The taps above have raised the flag. It is lowered by hand so that only the repeated tap
    // could raise it again.
    profile().SkillSetChanged = false;
    TapSkill(popup, 3, 1);
    EXPECT_FALSE(profile().SkillSetChanged) << "nothing chosen anew";
    EXPECT_TRUE(Framed(popup, 3, 1));
    EXPECT_EQ(Choices()[3], 1);
}

TEST_F(SkillTreePopupTest, ANewBuildOfTheRowsTakesDownTheTappedSkillsDescription) {
    Unlock(4);
    Choose({0});
    SkillTreePopup& popup = OpenTree();
    TapSkill(popup, 1, 0);
    ASSERT_TRUE(popup.selectedSkillFrame()->activeSelf());

    // As when another hero is chosen while the tree is open or waits hidden.
    Choose({0});
    // Choose puts back the list without the choice tapped in row 1 and fires the selection event.
    // The rows are built anew within these steps, and the general prompt takes the place of the
    // description.
    Step(2);
    EXPECT_FALSE(popup.selectedSkillFrame()->activeSelf());
    EXPECT_TRUE(IsShown("Choose your skills"));
}

TEST_F(SkillTreePopupTest, AHeroWithFewerChoicesThanOpenRowsHasTheGapFilledWhenItChooses) {
    Unlock(3);
    Choose({0});
    SkillTreePopup& popup = OpenTree();
    EXPECT_TRUE(Glows(popup, 0, 0));
    // One stored choice against three open rows: the rows past the end of the list read as -1,
    // just like rows left unchosen.
    for (const int row : {1, 2}) {
        EXPECT_EQ(Cell(popup, row).shown()->Selection, -1);
        EXPECT_TRUE(Cell(popup, row).notificationBadge()->gameObject()->activeSelf());
    }
    TapSkill(popup, 2, 1);
    // Row 2 was tapped while the list held one entry. Row 1 is filled with -1 on the way, so that
    // an entry's index remains its row.
    EXPECT_EQ(Choices(), (std::vector<int>{0, -1, 1}));
}

TEST_F(SkillTreePopupTest, ARewardOfSkillsOpensTheNextRowInAnOpenTree) {
    Unlock(1);
    SkillTreePopup& popup = OpenTree();
    EXPECT_FALSE(Cell(popup, 1).shown()->Enabled);
    // Unlock fires the skill amount event, which the open tree answers by itself. The cells are
    // looked up again afterwards instead of being kept across the change.
    Unlock(2);
    Step(2);
    EXPECT_TRUE(Cell(popup, 1).shown()->Enabled);
    EXPECT_TRUE(Cell(popup, 1).shown()->Current);
    EXPECT_FALSE(Cell(popup, 0).shown()->Current);
}

TEST_F(SkillTreePopupTest, TheFirstChoiceIsShownTheWayAndItsTipIsRecordedASecondAfterClosing) {
    // The fixture has recorded the tip in two places, and both must forget it or the guide would
    // count as done. The service keeps a list, where erasing by value works; the model's set needs
    // erase_if.
    const auto forget = [](auto& tips) { std::erase(tips, SkillTreePopup::FIRST_SELECTION_TIP); };
    std::erase_if(model().TipsSeen, [](const std::string& tip) {
        return tip == SkillTreePopup::FIRST_SELECTION_TIP;
    });
    forget(record().TipsSeen);
    Unlock(2);
    Choose({});
    SkillTreePopup& popup = OpenTree();
    const auto scrolls = [&] { return popup.listView()->uiScrollView()->enabled(); };
    EXPECT_FALSE(scrolls()) << "the list holds still until the first choice";
    SkillTreeCell& first = Cell(popup, 0);
    EXPECT_TRUE(first.tutorialNotification()->activeSelf());
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    const Ref<UITutorialHighlight> highlight = FindComponent<UITutorialHighlight>();
    ASSERT_TRUE(highlight && highlight->gameObject()->activeInHierarchy());
    ASSERT_EQ(highlight->lifted().size(), 1u);
    EXPECT_EQ(highlight->lifted()[0].objectToShow, first.transform());
    // The lifted row hangs under the highlight for now. Its former parent is remembered here to
    // check that the row returns there after the choice.
    const Ref<Transform> home = highlight->lifted()[0].objectOriginalParent;

    // The shade holds every other tap: another row, the back key, the close button.
    const Ref<GameObject> other = Cell(popup, 1).slots().at(0).btnSkill;
    host.Tap(ScreenPointOf(*other).value());
    PressBack();
    Tap("SkillTreePopup/Body/Frame/Close");
    EXPECT_FALSE(popup.clicked());
    EXPECT_TRUE(popup.gameObject()->activeInHierarchy());
    EXPECT_TRUE(highlight->gameObject()->activeInHierarchy());
    EXPECT_FALSE(scrolls());

    // The lifted row is the one place that takes a tap. Choosing slot 0 ends the guide in one go:
    // the shade goes, the list scrolls again and the row is put back.
    host.Tap(ScreenPointOf(*first.slots().at(0).btnSkill).value());
    Step(2);
    EXPECT_TRUE(popup.firstSelectionDone());
    EXPECT_EQ(Choices().at(0), 0);
    EXPECT_TRUE(scrolls());
    EXPECT_FALSE(first.tutorialNotification()->activeSelf());
    EXPECT_FALSE(highlight->gameObject()->activeInHierarchy());
    EXPECT_EQ(first.transform()->parent(), home) << "the row is back in its list";

    CloseTree();
    // This reads the service's record, not the model, so it turns true only when the tip has been
    // sent.
    const auto recorded = [] {
        return std::ranges::count(record().TipsSeen, SkillTreePopup::FIRST_SELECTION_TIP) > 0;
    };
    EXPECT_FALSE(recorded()) << "not before its second has passed";
    // CloseTree has already spent half a second after the blocker went. With these 1.2 the total
    // is about 1.7 seconds, past the one second the tip waits.
    StepSeconds(1.2);
    Await(recorded);
    EXPECT_TRUE(model().TipsSeen.contains(SkillTreePopup::FIRST_SELECTION_TIP));
}

}  // namespace
}  // namespace gorath
