/*
 * Plays the deck popup's list of units with simulated taps and drags, and checks which row is
 * open, which icon is selected, how far the list scrolls and what the tutorial locks. Most tests
 * take the list from OpenUnits and then alternate input with StepSeconds, because rows open and
 * flings die away over simulated time. Entry 0 of the list is the header, so rows of icons start
 * at index 1. An item holds whether its row is open, while the views that draw it are recycled as
 * the list scrolls, and several tests play one against the other. The last three tests turn to the
 * tabs and to the state of the tutorial.
 */
#include "base/text/Format.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"
#include "gamedata/GameData.h"
#include "gamedata/heroes/GorathSelection.h"
#include "tests/screens/deck/DeckFixture.h"

namespace gorath {
namespace {

class DeckRowsTest : public DeckFixture {
protected:
    // The cast gives null for an entry of another type, and the callers dereference the result
    // unchecked, so the index must be that of an icon row.
    static std::shared_ptr<DeckRowObject> Row(const DeckListContainer& list, int index) {
        return std::dynamic_pointer_cast<DeckRowObject>(list.contentList().at(index));
    }
    // The cast to a reference throws std::bad_cast when the icon is not a unit, so this suits the
    // units list and not the other tabs.
    static const UnitData& UnitOf(const DeckListContainer& list, int row, int icon) {
        return *dynamic_cast<const UnitCellObject&>(*Row(list, row)->Icons().at(icon)).unitData;
    }

    /// Drags the list by `distance` upward, over `seconds`; a short drag flings it.
    void DragList(const DeckListContainer& list, float distance, double seconds) {
        // Both ends lie half the distance from the middle of the list: 200 runs from 100 below it
        // to 100 above. A negative distance swaps the ends and drags downward.
        const Vector2 middle = ScreenPointOf(*list.listView()->gameObject()).value();
        host.Drag(middle - Vector2{0, distance / 2}, middle + Vector2{0, distance / 2}, seconds);
    }

    // The deck is filled before the popup opens, and the first tab is tapped so that the units are
    // showing whichever tab the popup opened on.
    UnitsSelectContainer& OpenUnits() {
        GiveTheHeroALongDeck();
        UnitOrSpellSelectPopup& popup = Open();
        TapObject(*popup.tab(0)->gameObject());
        return *popup.units();
    }
};

TEST_F(DeckRowsTest, ATapSelectsAnIconAndOpensItsRowWithItsFigures) {
    const UnitsSelectContainer& list = OpenUnits();
    // Four entries are the header and three rows, enough for the tests that open rows 1 and 2.
    ASSERT_GE(list.contentList().size(), 4u) << "three rows at least";

    TapIcon(list, 1, 0);
    // Checked before the second of animation is stepped, since the blocker is up just while the
    // row moves.
    EXPECT_TRUE(list.blockScrollCollider()->activeSelf()) << "no taps while the row opens";
    StepSeconds(1);
    EXPECT_FALSE(list.blockScrollCollider()->activeSelf());
    EXPECT_TRUE(Row(list, 1)->Expanded);
    EXPECT_TRUE(Row(list, 1)->Icons()[0]->Clicked);
    const UnitData& first = UnitOf(list, 1, 0);
    EXPECT_TRUE(IsShown(first.localizedName()));
    EXPECT_TRUE(IsShown(first.localizedDescription()));
    EXPECT_TRUE(IsShown(ToText(first.cost)));

    TapIcon(list, 1, 1);
    StepSeconds(1);
    EXPECT_TRUE(Row(list, 1)->Expanded) << "another icon of the open row keeps it open";
    // The selection moves within the row: icon 0 must lose its mark as icon 1 gains it.
    EXPECT_FALSE(Row(list, 1)->Icons()[0]->Clicked);
    EXPECT_TRUE(Row(list, 1)->Icons()[1]->Clicked);
    EXPECT_TRUE(IsShown(UnitOf(list, 1, 1).localizedDescription()));

    TapIcon(list, 1, 1);
    StepSeconds(1);
    EXPECT_FALSE(Row(list, 1)->Expanded) << "the selected icon again closes its row";
    EXPECT_FALSE(Row(list, 1)->Icons()[1]->Clicked);
    EXPECT_FALSE(IsShown(UnitOf(list, 1, 1).localizedDescription()));
}

TEST_F(DeckRowsTest, OpeningAnotherRowClosesTheOpenOneFirst) {
    const UnitsSelectContainer& list = OpenUnits();
    TapIcon(list, 1, 0);
    StepSeconds(1);
    // The open row 1 is taller than a closed one and pushes row 2 down, so the list is dragged up
    // before row 2 is tapped.
    DragList(list, 200, 0.5);
    StepSeconds(1);
    TapIcon(list, 2, 0);
    // Twice the usual wait, as one row closes before the other opens.
    StepSeconds(2);
    EXPECT_FALSE(Row(list, 1)->Expanded);
    EXPECT_TRUE(Row(list, 2)->Expanded);
    EXPECT_TRUE(Row(list, 2)->Icons()[0]->Clicked);
    EXPECT_FALSE(Row(list, 1)->Icons()[0]->Clicked);
    // The adapter keeps its own list of open rows; a closed row left in it would make this 2.
    EXPECT_EQ(list.adapter().expandedObjects.size(), 1u);
}

TEST_F(DeckRowsTest, OpeningARowThatIsNotLaidOutIsDoneAtOnce) {
    // A row far down the list has no cell to animate it; whoever waits to open it goes on.
    UnitsSelectContainer& list = OpenUnits();
    // This row belongs to no list, so no view can be showing it.
    const auto row = std::make_shared<UnitCellContainerObject>();
    bool isDone = false;
    // No frame is stepped between the call and the check, so the callback has to run before
    // CloseOtherExpanded returns.
    list.adapter().CloseOtherExpanded(row, [&] { isDone = true; });
    EXPECT_TRUE(isDone);
}

TEST_F(DeckRowsTest, TheListScrollsByDragAndFlingAndRowsShownByScrollingWork) {
    const UnitsSelectContainer& list = OpenUnits();
    TapIcon(list, 1, 0);
    StepSeconds(1);
    const ScrollView& view = *list.listView();
    // Read after the row has opened, so that the change in height is not taken for scrolling.
    const float top = view.scrollPosition();

    DragList(list, 120, 0.6);
    StepSeconds(1);
    const float dragged = view.scrollPosition();
    // The position grows as the list is dragged upward. Asking for 40 out of 120 tests the
    // direction and rough size, not an exact ratio.
    EXPECT_GT(dragged, top + 40);

    // Downward by 60 in 0.05 s is 1200 a second, against 200 a second for the drag before. The
    // position is read 0.1 s after it, while the list should still be moving.
    DragList(list, -60, 0.05);
    StepSeconds(0.1);
    const float flung = view.scrollPosition();
    StepSeconds(2);
    const float rest = view.scrollPosition();
    EXPECT_LT(rest, flung) << "a fling carries on after the finger";
    EXPECT_TRUE(view.FindRow(0)) << "as far as the top";
    StepSeconds(1);
    // Compared exactly: even a slight drift after the fling would fail here.
    EXPECT_EQ(view.scrollPosition(), rest) << "where it comes to rest";

    for (int i = 0; i < 3; ++i) {
        DragList(list, 300, 0.5);
        StepSeconds(1);
    }
    const int last = static_cast<int>(list.contentList().size()) - 1;
    // These two set the scene for the tap below: the last row is in view and row 1 has given up
    // its view, so the tap lands on a row that scrolling brought in.
    ASSERT_TRUE(view.FindRow(last)) << "the end of the list is in view";
    ASSERT_FALSE(view.FindRow(1)) << "and the top has been recycled";
    // Lines the last row up with the bottom edge, and the two frames after it let the layout
    // settle before TapIcon looks for the icon.
    list.listView()->SetSelection(last, ContainerPivot::Bottom);
    Step(2);
    TapIcon(list, last, 0);
    StepSeconds(1);
    EXPECT_TRUE(Row(list, last)->Expanded);
    EXPECT_TRUE(Row(list, last)->Icons()[0]->Clicked);
}

TEST_F(DeckRowsTest, ARowViewReusedForAnotherItemMeasuresAsThatItemIsOpenOrClosed) {
    const UnitsSelectContainer& list = OpenUnits();
    const ScrollView& view = *list.listView();
    ASSERT_TRUE(view.FindRow(2));
    // Taken while no row is open, as the measure for the closed rows later on.
    const float closed = view.FindRow(2)->height;
    TapIcon(list, 1, 0);
    StepSeconds(1);
    const float open = view.FindRow(1)->height;
    EXPECT_GT(open, closed);

    // Down to the end, so that the open row's view serves rows further down, and back up.
    for (int i = 0; i < 3; ++i) {
        DragList(list, 300, 0.5);
        StepSeconds(1);
    }
    // With the open row out of view, no view on the screen may still have its height, which the
    // loop below checks.
    ASSERT_FALSE(view.FindRow(1));
    for (const ContainerPtr& row : view.GetActiveContainers())
        EXPECT_EQ(row->height, closed) << "row " << row->dataIndex;
    // Stops as soon as row 1 is back. The limit of six drags makes a list that does not return
    // fail at the assert below instead of looping without end.
    for (int i = 0; i < 6 && !view.FindRow(1); ++i) {
        DragList(list, -300, 0.5);
        StepSeconds(1);
    }
    ASSERT_TRUE(view.FindRow(1)) << "the list scrolls back to the top";
    // Row 1 was not tapped again, so its height comes from the item having stayed open while it
    // was out of view.
    EXPECT_EQ(view.FindRow(1)->height, open);
    EXPECT_EQ(view.FindRow(2)->height, closed);
}

TEST_F(DeckRowsTest, InTheTutorialOnlyTheMatchsUnitsAreOpenAndItsNewOnesGlowUntilTapped) {
    // The tutorial's state is set before OpenUnits, so that the cells are filled under it.
    model().TutorialCompleted = false;
    model().TutorialMatches = 1;
    // As the tutorial takes them from the profile's change of match.
    TutorialManager& tutorial = GameManager::TutorialManager();
    tutorial.TutorialMatchData = *TutorialManager::TutorialMatch(1);
    tutorial.previousTutorialMatchData = *TutorialManager::TutorialMatch(0);
    // Refers into the manager's own match data, which must not be replaced while the test still
    // uses it.
    const auto& deck = tutorial.TutorialMatchData.rules.playerUnits;
    const UnitsSelectContainer& list = OpenUnits();

    int opened = 0, locked = 0;
    Ref<UnitCell> glowing;
    for (const Ref<DeckListCell>& row : Rows(list)) {
        for (const Ref<DeckCell>& cell : row->cells()) {
            // A place without a unit is switched off, and is skipped before its item is read.
            if (!cell->gameObject()->activeSelf()) continue;
            const int id = cell->item()->Id();
            const bool inDeck = std::ranges::any_of(
                deck, [id](const UnitReference& orb) { return orb.orbID == id; });
            SCOPED_TRACE(id);
            const Ref<UnitCell> unit = cell.As<UnitCell>();
            // A locked unit differs in three ways, each checked by itself: it is dimmed, its
            // button takes no touches and it has no glow.
            EXPECT_EQ(unit->widget->alpha(), inDeck ? 1 : UnitCell::LOCKED_ALPHA_VALUE);
            EXPECT_EQ(TouchArea::Of(*cell->expandButton->gameObject())->enabled(), inDeck);
            // In the match after the first, everything in the deck is new.
            EXPECT_EQ(unit->_tutorialGlow->gameObject()->activeSelf(), inDeck);
            (inDeck ? opened : locked) += 1;
            // Keeps the first glowing unit for the tap at the end.
            if (inDeck && !glowing) glowing = unit;
        }
    }
    // Both counts must be above zero, or the checks in the loop would have passed without meeting
    // one of the two kinds.
    EXPECT_GT(opened, 0);
    EXPECT_GT(locked, 0);
    EXPECT_TRUE(IsShown("?")) << "a locked unit keeps its name to itself";
    ASSERT_TRUE(glowing);
    TapObject(*glowing->expandButton->gameObject());
    EXPECT_FALSE(glowing->_tutorialGlow->gameObject()->activeSelf()) << "tapped once";
}

TEST_F(DeckRowsTest, BeforeTheEndOfTheTutorialTheAncientsAreLockedBehindANotice) {
    model().TutorialCompleted = false;
    UnitOrSpellSelectPopup& popup = Open();
    EXPECT_EQ(popup.tabGroup().SelectedButton(), popup.tab(0));
    // The tap is answered with the notice, while the list of ancients stays hidden.
    TapObject(*popup.tab(2)->gameObject());
    EXPECT_TRUE(IsShown(Strings::Get("ANCIENT_UNIT_POPUP_LOCKED_TITLE")));
    EXPECT_TRUE(IsShown(Strings::Get("ANCIENT_UNIT_POPUP_LOCKED_MESSAGE")));
    EXPECT_FALSE(popup.ancients()->gameObject()->activeSelf());
    TapObject(*popup.tab(1)->gameObject());
    // Moving on to the spells takes the notice away again.
    EXPECT_FALSE(IsShown(Strings::Get("ANCIENT_UNIT_POPUP_LOCKED_TITLE")));
    EXPECT_TRUE(popup.spells()->gameObject()->activeSelf());
}

TEST_F(DeckRowsTest, ASkippedTutorialOpensTheUnitsOnceAndTheTabStaysAfterwards) {
    // Set before the popup opens, because opening uses the key up: it is gone two lines further
    // down.
    Preferences::SetInt("unitsButtonNotifcationsShow", 1);
    UnitOrSpellSelectPopup& popup = Open();
    EXPECT_EQ(popup.tabGroup().SelectedButton(), popup.tab(0));
    EXPECT_FALSE(Preferences::HasKey("unitsButtonNotifcationsShow"));
    // Leaves the popup on a tab other than the first, so that the second opening can show whether
    // the choice was kept.
    TapObject(*popup.tab(1)->gameObject());
    popup.HideWithAction();
    Step(5);
    UnitOrSpellSelectPopup& again = Open();
    EXPECT_EQ(&again, &popup) << "one popup for every opening";
    EXPECT_EQ(again.tabGroup().SelectedButton(), popup.tab(1));
    // Counts the one HideWithAction above; the second opening has not been hidden.
    EXPECT_EQ(hides, 1);
}

}  // namespace
}  // namespace gorath
