/*
 * Drives a scroll view as a player would, with presses, drags and releases on a stepped host, and
 * checks where its rows end up. A numbered list is both the data and the adapter: the view asks it
 * for rows, and it tells the view when the data changed. Most tests build a list with Show, act on
 * it, let the host run until movement has died down, and measure with TopOf. The later tests
 * interrupt a gesture or an animation by changing the data or destroying the view.
 */
#include <gmock/gmock.h>

#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Panel.h"
#include "foundation/ExtensionMethods.h"
#include "support/engine/WorldTest.h"
#include "support/game/NumberedList.h"
#include "ui/framework/UIController.h"
#include "ui/framework/splashes/FancySpinningBackground.h"

namespace gorath {
namespace {

class ListView : public WorldTest {
protected:
    // Half of the 1136 by 640 screen set in the constructor.
    static constexpr Vector2 middle{568, 320};

    ListView() { Screen::SetSize(1136, 640); }

    // Replaces any earlier list, so a reference returned before is dead afterwards. The
    // configuration runs before the adapter is set, so that the first layout already follows it.
    ScrollView& Show(int count, const Action<ScrollView&>& configure = {}) {
        // The old view goes before emplace destroys the list that serves as its adapter.
        if (list) DestroyImmediate(list->view->transform()->root());
        list.emplace(count);
        if (configure) configure(*list->view);
        list->view->SetAdapter(&*list);
        host.Step(2);
        return *list->view;
    }

    /// How far below the top of the view an item's top edge is drawn.
    float TopOf(int item) const {
        const ContainerPtr row = list->view->FindRow(item);
        // A row that isn't laid out gives NaN, which fails every comparison, so a missing row
        // can't pass for a well placed one.
        if (!row) return std::nanf("");
        // Positions count upwards from the middle of the view. Adding 42 goes from a row's centre
        // to its top edge, and 200 is the view's own top edge. A row at y 158 in an unscrolled
        // list gives 200 - (158 + 42) = 0.
        return 200 - (row->modelTransform()->localPosition().y + 42) - list->view->scrollPosition();
    }

    // A positive distance drags upwards and so moves towards the end of the list. The quick drag
    // leaves speed behind, and three seconds let it run out.
    void Fling(float distance) {
        host.Drag(middle, middle + Vector2{0, distance}, 0.1);
        host.StepSeconds(3);
    }

    void Toggle(int item, Action<> callback = {}) {
        // The pointer is made with an empty owner, so it never deletes the item, which stays the
        // list's. The list must not drop or move its items while the animation runs.
        const ScrollViewAnimateHeight::State state(std::shared_ptr<void>(), &list->items[item]);
        list->view->FindRow(item)
            ->model->GetComponentInChildren<ScrollViewAnimateHeight>()
            ->AnimateResize(state, callback);
    }

    // Declared before the list, so that the list is destroyed first.
    SteppedHost host{world};
    std::optional<NumberedList> list;
};

TEST_F(ListView, ASelectionIsPlacedByItsPivotWithinTheEnds) {
    using enum ContainerPivot;
    struct Case {
        int count, selection;
        ContainerPivot pivot;
        int item;
        float top;
    };
    // A row is 84 high in a view of 400, which puts the bottom place at 400 - 84 = 316 and the
    // centre at half of that, 158. The offset of 40 only counts without a pivot. Selections of 99
    // and -3 are held to the first and last row, and three rows are too few to scroll, so they
    // stay at the top whatever the pivot.
    for (const Case& c : std::vector<Case>{{20, 10, Top, 10, 0},
                                           {20, 10, Center, 10, 158},
                                           {20, 10, Bottom, 10, 316},
                                           {20, 10, None, 10, 40},
                                           {20, 99, Top, 19, 316},
                                           {20, -3, Bottom, 0, 0},
                                           {3, 2, Bottom, 0, 0}}) {
        Show(c.count).SetSelection(c.selection, c.pivot, 40);
        EXPECT_FLOAT_EQ(TopOf(c.item), c.top) << c.selection << " by " << static_cast<int>(c.pivot);
    }
}

TEST_F(ListView, FlingingReachesBothEndsOnAFewRows) {
    using enum ScrollView::BoundsCalculationMode;
    for (const auto mode : {FullSize, Incremental}) {
        Show(40, [&](ScrollView& view) {
            view.boundsCalculationMode = mode;
        }).SetSelection(15, ContainerPivot::Center);
        // Reset after the first layout, so that only rows made while flinging are counted. The
        // flings pass dozens of items, and at most two new rows means that the rest are reused.
        list->rowsMade = 0;
        for (int i = 0; i < 12; ++i) Fling(180);
        EXPECT_NEAR(TopOf(39), 316, 8.5f);
        for (int i = 0; i < 16; ++i) Fling(-180);
        EXPECT_NEAR(TopOf(0), 0, 0.5f);
        EXPECT_LE(list->rowsMade, 2);

        list->NotifyDataSetChanged(7);
        EXPECT_FLOAT_EQ(TopOf(7), 0);
        // An emptied list has to put up with a fling as well and must leave no row behind.
        list->items.clear();
        list->NotifyDataSetChanged();
        Fling(100);
        EXPECT_EQ(list->view->transform()->childCount(), 0);
    }
}

TEST_F(ListView, AnUnknownWayOfBoundingTheContentIsRefused) {
    ScrollView& view = Show(5);
    // A value outside the enum. Setting it goes unnoticed; the layout that SetSelection runs is
    // what throws.
    view.boundsCalculationMode = static_cast<ScrollView::BoundsCalculationMode>(7);
    try {
        view.SetSelection(2);
        ADD_FAILURE() << "laid out";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "mode");
    }
}

TEST_F(ListView, TheClipMovingWhileALayoutFillsTheViewAddsNoRows) {
    /// Nudges the list from inside the layout, as a row that settles its own size might.
    class Nudging : public NumberedList {
    public:
        using NumberedList::NumberedList;
        ContainerPtr GetContainer(ContainerPtr row, int dataIndex, bool isMeasurePass) override {
            // The scroll happens while the view is still asking for rows. Measuring passes are
            // left out, as is the time after the list has let go of its view.
            if (!isMeasurePass && view) view->rootPanel()->ScrollBy({0, 1});
            return NumberedList::GetContainer(std::move(row), dataIndex, isMeasurePass);
        }
    };
    Nudging nudging(30);
    const Ref<ScrollView> view = nudging.view;
    view->SetAdapter(&nudging);
    view->SetSelection(10, ContainerPivot::Center);
    std::vector<int> shown;
    for (const ContainerPtr& row : view->GetActiveContainers()) shown.push_back(row->dataIndex);
    // Row 10 is in the middle with two rows on either side. The nudges must not add a sixth.
    EXPECT_THAT(shown, testing::ElementsAre(8, 9, 10, 11, 12));
    // The local reference still leads to the view for the destruction below, while the list can no
    // longer reach it.
    nudging.view = nullptr;
    DestroyImmediate(view->transform()->root());
}

TEST_F(ListView, AnEndlessListWrapsBothWaysAndEitherAxis) {
    for (const bool isVertical : {true, false}) {
        ScrollView& view = Show(5, [&](ScrollView& endless) {
            endless._infinite = ScrollView::Infinite::BothWays;
            if (!isVertical) endless._arrangement = ScrollView::Arrangement::Horizontal;
        });
        // The second scroll starts where the first one ended. With five items, 12.5 rows on makes
        // the first visible row 12, which is item 2. Going back 16 leads to -3.5, so row -4 comes
        // first, and that wraps to item 1.
        for (const auto& [items, first] : {std::pair(12.5f, 2), {-16.0f, 1}}) {
            view.rootPanel()->ScrollBy(isVertical ? Vector2{0, items * NumberedList::stride}
                                                  : Vector2{-items * 600, 0});
            EXPECT_EQ(view.GetFirstVisibleContainerOnScreen()->dataIndex, first);
        }
    }
}

TEST_F(ListView, SmoothScrollsAndSwapsEndExactly) {
    ScrollView& view = Show(30);
    int finished = 0;
    const auto count = [&] { ++finished; };
    view.SmoothScrollToIndex(20, ContainerPivot::Top, count);
    host.StepSeconds(3);
    // The view is already at row 20, but the callback still has to come.
    view.SmoothScrollToIndex(20, ContainerPivot::Top, count);
    host.StepSeconds(3);
    EXPECT_NEAR(TopOf(20), 0, 0.1f);

    const ContainerPtr moved = view.FindRow(20);
    view.StartTask(view.AnimateSwapPositions(20, 22, 0.5f, count));
    // Row 2 is far outside the view. A swap with a row that isn't shown has to finish and report
    // as well, which makes four calls with the two scrolls.
    view.StartTask(view.AnimateSwapPositions(20, 2, 0.5f, count));
    host.StepSeconds(1);
    EXPECT_EQ(finished, 4);
    // The very same container now stands for item 22, so the swap moved it and didn't build a new
    // one.
    EXPECT_EQ(view.FindRow(22), moved);
    // Scrolling away and back has the rows placed anew, which would reveal any offset left over
    // from the swaps.
    view.rootPanel()->ScrollBy({0, 4 * NumberedList::stride});
    view.rootPanel()->ScrollBy({0, -4 * NumberedList::stride});
    for (int item = 20; item < 24; ++item)
        EXPECT_NEAR(TopOf(item), (item - 20) * NumberedList::stride, 0.1f);
}

TEST_F(ListView, OnlyAPullBeyondTheRefreshRowRefreshes) {
    std::vector<std::string> heard;
    ScrollView& view = Show(3, [&](ScrollView& pulled) {
        pulled.pullDownToRefreshList = true;
        pulled.onPullDownRelease = [&] { heard.emplace_back("released"); };
        pulled.onPullDownToTriggerRefresh = [&] { heard.emplace_back("refresh"); };
    });
    // Positive distances pull downwards, the way that uncovers the refresh row at the top of the
    // list.
    const auto pull = [&](float distance) {
        const Vector2 start = middle + Vector2{0, 180};
        host.Press(start);
        // The bound of 1.05 makes sure of the tenth part, since adding 0.1 repeatedly may land
        // slightly above 1.
        for (float part = 0.1f; part < 1.05f; part += 0.1f)
            host.MovePointer(start - Vector2{0, distance * part});
        // The pointer rests before it is let go, so the release is not a fling.
        host.StepSeconds(0.5);
        host.Release(start - Vector2{0, distance});
        host.StepSeconds(2);
    };
    // One drag goes the wrong way and the other is too short. Neither may call anything, and the
    // list has to return to its top.
    pull(-100);
    pull(80);
    EXPECT_TRUE(heard.empty());
    EXPECT_NEAR(TopOf(0), 0, 0.5f);

    pull(350);
    EXPECT_THAT(heard, testing::ElementsAre("released", "refresh"));
    // After the refresh is triggered the list stays pulled down, until new data closes the gap and
    // removes the refresh row.
    EXPECT_GT(TopOf(0), 75);
    list->NotifyDataSetChanged();
    host.Step();
    EXPECT_FLOAT_EQ(TopOf(0), 0);
    EXPECT_FALSE(view.transform()->Find("refresh_row"));
}

TEST_F(ListView, EmptyingTheListEndsAPullUnderWay) {
    bool released = false;
    ScrollView& view = Show(3, [&](ScrollView& pulled) {
        pulled.pullDownToRefreshList = true;
        pulled.onPullDownRelease = [&] { released = true; };
    });
    const Vector2 start = middle + Vector2{0, 180};
    host.Press(start);
    for (const float part : {0.25f, 0.5f, 0.75f, 1.0f})
        host.MovePointer(start - Vector2{0, 150 * part});
    ASSERT_TRUE(view.transform()->Find("refresh_row"));

    // The finger is still down when the data vanishes. The layout for the empty list has to remove
    // the refresh row and end the pull.
    list->items.clear();
    view.SetSelection(0);
    host.Step();
    EXPECT_FALSE(view.transform()->Find("refresh_row"));
    EXPECT_EQ(view.scrollDirection(), ScrollView::ScrollDirection::Stationary);
    // The release belongs to a pull that no longer exists, so its callback must stay silent.
    host.Release(start - Vector2{0, 150});
    host.StepSeconds(2);
    EXPECT_FALSE(released);
    EXPECT_TRUE(view.GetActiveContainers().empty());
}

TEST_F(ListView, ARefreshMayBeAnsweredOnTheSpot) {
    int refreshes = 0;
    Show(20, [&](ScrollView& pulled) {
        pulled.pullDownToRefreshList = true;
        pulled.onPullDownToTriggerRefresh = [&] {
            ++refreshes;
            // The data changes while the view is still inside its own callback. The second round
            // of the loop shows that the view is ready for another pull afterwards.
            list->NotifyDataSetChanged();
        };
    });
    for (const int expected : {1, 2}) {
        host.Drag(middle + Vector2{0, 180}, middle - Vector2{0, 170}, 0.5);
        host.StepSeconds(3);
        EXPECT_EQ(refreshes, expected);
        EXPECT_NEAR(TopOf(0), 0, 0.01f);
    }
}

TEST_F(ListView, ClearingTheMenusEndsADragAFlingOrAPull) {
    struct Case {
        float distance;
        bool letsGo;
    };
    // Dragging by 150 moves into the list, and by -300 pulls beyond its top. Each is cut off once
    // with the finger still down and once just after it was lifted.
    for (const Case c : {Case{150, false}, {150, true}, {-300, false}, {-300, true}}) {
        // Show can't be used here, as it would reach for the previous round's view, which is
        // already destroyed.
        list.reset();
        const auto owner = UIController::instance()
                               ->globalModuleManager->CreateGlobalModule<FancySpinningBackground>();
        owner->Show({});
        list.emplace(40);
        const Ref<ScrollView> view = list->view;
        const Ref<Transform> stage = view->transform()->root();
        // The view moves under a module that the UI controller owns, so that clearing the menus
        // takes it along. Its former root is destroyed only after the move, or the view would go
        // with it.
        view->transform()->parent()->SetParent(owner->transform(), false);
        DestroyImmediate(stage->gameObject());
        ExtensionMethods::SetLayerRecursively(owner->gameObject(), view->gameObject()->layer());
        view->pullDownToRefreshList = true;
        view->onPullDownToTriggerRefresh = [] { ADD_FAILURE(); };
        view->SetAdapter(&*list);
        host.Step(2);

        host.Press(middle);
        for (const float part : {0.25f, 0.5f, 0.75f, 1.0f})
            host.MovePointer(middle + Vector2{0, c.distance * part});
        if (c.letsGo) host.Release(middle + Vector2{0, c.distance});
        // Makes sure that the gesture really moved the list the expected way before it is cut off.
        ASSERT_GT(view->scrollPosition() * c.distance, 0);

        UIController::instance()->ClearStack(true);
        // The pointer goes on as if nothing had happened, and its events must not reach the
        // destroyed view.
        host.MovePointer(middle);
        host.Release(middle);
        host.StepSeconds(2);
        EXPECT_FALSE(view);
        // The list outlives its view here and must be able to announce new data without one.
        list->NotifyDataSetChanged();
    }
}

TEST_F(ListView, ARowUnfoldsIntoTheViewAndFoldsInPlace) {
    // The row's top before it opens, and after.
    for (const auto& [before, after] :
         {std::pair(-30.0f, 0.0f), {100.0f, 100.0f}, {300.0f, 196.0f}}) {
        // The open row is 204 high in a view of 400. From -30 it moves down to 0 to show its top.
        // From 100 it ends at 304 and stays. From 300 it would end at 504, so it moves up to 400 -
        // 204 = 196.
        Show(30).SetSelection(10, ContainerPivot::None, before);
        std::vector<bool> blocks;
        list->items[10].blockScreenAction = [&](bool isBlocked) { blocks.push_back(isBlocked); };
        Toggle(10);
        // The row is still unfolding, so this second toggle has to be ignored and its callback
        // never run.
        Toggle(10, [] { FAIL(); });
        host.StepSeconds(1);
        EXPECT_FLOAT_EQ(TopOf(10), after);
        EXPECT_FLOAT_EQ(list->view->FindRow(10)->height, 204);

        Toggle(10);
        host.StepSeconds(1);
        // Folding leaves the row where it stood when open, so the next one follows a single stride
        // below that and not below the old place.
        EXPECT_NEAR(TopOf(11), after + NumberedList::stride, 0.01f);
        // Each animation blocks the screen when it starts and frees it when it ends. The ignored
        // toggle adds nothing.
        EXPECT_THAT(blocks, testing::ElementsAre(true, false, true, false));
    }
}

TEST_F(ListView, NewDataDuringAFoldStillUnblocksTheScreen) {
    // Both directions are tried, unfolding a closed row and folding an open one.
    for (const bool isOpen : {false, true}) {
        Show(30);
        std::vector<bool> blocks;
        list->items[1].Expanded = isOpen;
        list->items[1].blockScreenAction = [&](bool isBlocked) { blocks.push_back(isBlocked); };
        list->NotifyDataSetChanged();
        Toggle(1);
        host.StepSeconds(isOpen ? 0.2 : 0.1);
        // New data arrives halfway through the animation. The screen still has to be freed, and
        // only once, or it would stay blocked for good.
        list->NotifyDataSetChanged();
        host.StepSeconds(1);
        EXPECT_THAT(blocks, testing::ElementsAre(true, false));
    }
}

}  // namespace
}  // namespace gorath
