/*
 * Drives a scrolling list with a simulated pointer, wheel and clock, and checks where its content
 * comes to rest. Pull leaves the pointer pressed, so a test can look at the held state first and
 * then call LetGo to see the settled one. Distances are read from the panel's clip offset, which
 * moves against the content.
 */
#include "engine/widgets/DragScroll.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "support/engine/InterfaceTest.h"

namespace gorath {
namespace {

// Reports a fixed range instead of measuring the rows, which leaves room for scrolling far beyond
// them.
struct LongList : DragScroll {
    Bounds bounds() const override { return Bounds::MinMax({0, -5000, 0}, {0, 150, 0}); }
};

class DragScrollTest : public InterfaceTest {
protected:
    /// Six rows, less the window.
    static constexpr float travel = 592 - 300;

    // The sign is turned so that the value grows towards the end of the list: 0 at the top and 592
    // - 300 = 292 at the end.
    float scrolled() const { return -panel.clipOffset().y; }

    /// Drags upwards and comes to rest, without letting go.
    void Pull(float distance) {
        host.Press(middle);
        for (int i = 1; i <= 10; ++i)
            host.MovePointer(middle + Vector2{0, distance * float(i) / 10});
        // Holding still for half a second uses up the speed of the drag, so the release adds no
        // glide.
        host.StepSeconds(0.5);
        pointer = middle + Vector2{0, distance};
    }

    void LetGo() {
        host.Release(pointer);
        // Long enough for a glide or a spring to finish.
        host.StepSeconds(3);
    }

    Panel& panel = The<Panel>("List");
    DragScroll& view = The<DragScroll>("List");
    // Taken before any scrolling, so it stays the row's original place.
    const Vector2 middle = PlaceOf("Row1");
    Vector2 pointer;
};

TEST_F(DragScrollTest, ContentFollowsADragThatBeganOnAButton) {
    Button& row = The<Button>("Row1");
    row.onClick.Connect([] { ADD_FAILURE() << "clicked"; });
    float reported = 0;
    panel.onClipMove = [&] { reported = scrolled(); };
    // A copy from before the drag, to compare with the window afterwards.
    const ClipRegion window = *panel.clipRegion();

    Pull(120);
    EXPECT_NE(row.state(), ButtonState::Pressed);
    EXPECT_NEAR(reported, 120, 0.1);
    LetGo();
    // The row began under the pointer and must still be there after moving 120.
    EXPECT_TRUE(IsNear(PlaceOf("Row1"), pointer, 0.1f));
    EXPECT_TRUE(IsNear(panel.clipRegion()->min, window.min, 1e-4f));
}

TEST_F(DragScrollTest, AnAnchoredWindowStaysPutWhileItScrolls) {
    panel.bottomAnchor = EdgeAnchor{nullptr, 0, 190};
    panel.topAnchor = EdgeAnchor{nullptr, 1, -150};
    Pull(120);
    LetGo();
    EXPECT_NEAR(scrolled(), 120, 0.1);
    // The 120 must end up in the clip offset only; the anchors must not shift the window's centre
    // with it.
    EXPECT_NEAR(panel.clipCenter.y, 0, 0.1);
}

TEST_F(DragScrollTest, AFlickGlidesOnAndEndsInsideTheBounds) {
    // The hand moves only 50, so anything above 80 includes at least 30 of gliding.
    host.Drag(middle, middle + Vector2{0, 50});
    host.StepSeconds(3);
    EXPECT_GT(scrolled(), 80);
    EXPECT_LT(scrolled(), travel);

    // Faster and longer: the glide would pass the end, and must come to rest at 292.
    host.Drag(middle, middle + Vector2{0, 140}, 0.05);
    host.StepSeconds(3);
    EXPECT_NEAR(scrolled(), travel, 0.1);
}

TEST_F(DragScrollTest, PastItsEndItResistsAndSpringsBack) {
    Pull(-100);
    // Beyond the top the content follows only a little over half of the 100 pulled.
    EXPECT_NEAR(scrolled(), -55, 1);
    LetGo();
    EXPECT_NEAR(scrolled(), 0, 0.1);

    // With this effect the content does not leave its range even while held.
    view.dragEffect = DragEffect::Momentum;
    Pull(-100);
    EXPECT_NEAR(scrolled(), 0, 0.1);
}

TEST_F(DragScrollTest, ShortContentRestsAtTheTopOrRefusesToMove) {
    // Row0 and Row1 remain, which are shorter than the window.
    for (const char* row : {"Row2", "Row3", "Row4", "Row5"}) Named(row).SetActive(false);
    Pull(-100);
    LetGo();
    EXPECT_NEAR(scrolled(), 0, 0.1);

    view.disableDragIfFits = true;
    Pull(100);
    // Checked without letting go, since a spring could also bring it back to 0 after the release.
    EXPECT_NEAR(scrolled(), 0, 0.1);
}

TEST_F(DragScrollTest, TheWheelAndTheBarScrollToo) {
    // The wheel must work with the pointer over no row at all.
    host.MovePointer(middle + Vector2{0, 50});  // Between two rows.
    host.TurnWheel(-2);
    host.StepSeconds(3);
    EXPECT_NEAR(scrolled(), 2 * view.wheelStep, 10);

    host.Drag(PlaceOf("Bar"), PlaceOf("Bar") - Vector2{0, 200});
    EXPECT_NEAR(scrolled(), travel, 0.1);
    // The thumb's upper edge shows the visible share of the content, 300 of 592 or about 0.507,
    // when the list is at its end.
    EXPECT_NEAR(The<Widget>("Thumb").drawRegion.yMax(), 300.0 / 592, 0.001);
}

TEST_F(DragScrollTest, BoundsCanBeOverridden) {
    // Only one of the two scrollers may answer the drag.
    view.SetEnabled(false);
    Named("List").AddComponent<LongList>();
    // Far beyond the 292 that the rows allow, so it holds only if the overridden bounds are used.
    Pull(1000);
    LetGo();
    EXPECT_NEAR(scrolled(), 1000, 0.5);
}

TEST_F(DragScrollTest, ASpringReportsArrivalButNotInterruption) {
    int arrivals = 0;
    const Vector3 start = panel.transform()->localPosition();
    PanelSpring::Begin(Named("List"), start + Vector3{0, 200, 0}, 8)->onFinished = [&] {
        ++arrivals;
    };
    host.StepSeconds(3);
    EXPECT_NEAR(scrolled(), 200, 0.01);

    PanelSpring::Begin(Named("List"), start, 8)->onFinished = [&] { ++arrivals; };
    // Touches the list while the spring is on its way back from 200. The movement stops above 100,
    // and the callback is not run, so arrivals stays at 1.
    host.Tap(middle);
    host.StepSeconds(3);
    EXPECT_GT(scrolled(), 100);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(DragScrollTest, CentringSettlesOnTheNearestChild) {
    const CenterOnChild& centring = *Named("Rows").AddComponent<CenterOnChild>();
    // Stops between two resting places, so the correction to Row3 has to come from the centring.
    Pull(170);
    LetGo();
    EXPECT_EQ(centring.centeredObject(), &Named("Row3"));
    EXPECT_TRUE(IsNear(PlaceOf("Row3"), {218, 340}));
}

}  // namespace
}  // namespace gorath
