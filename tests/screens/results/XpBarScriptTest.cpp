/*
 * Checks the experience bar's animation: its pace, the levels it reports, its colours and how it
 * is stopped. The fixture builds the bar from a small inline document with two progress bars, a
 * committed one and an overlay. SetXpbarAnimated takes a starting level, segments from one fill to
 * another, a callback for each level gained and one for the end. The level callback receives a
 * continuation, and the animation waits until that is called.
 */
#include <optional>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"
#include "screens/results/XpBarScript.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class XpBarScriptTest : public WorldTest {
protected:
    XpBarScriptTest() {
        // The two fills get different colours, so comparing the overlay's colour with the
        // committed bar's tells whether the overlay has been recoloured.
        AddDocument("bar", R"({
            "XpBarScript": {"_progressBarXP": "Bar", "_progressBarXPOverlay": "Overlay"},
            "children": {
                "Bar": {"Widget": {"size": [200, 20]}, "ProgressBar": {"foreground": "Bar/Fill"},
                        "children": {"Fill": {"Widget": {"stretch": 0, "color": "#3366FF"}}}},
                "Overlay": {"Widget": {"size": [200, 20]}, "ProgressBar": {"foreground": "Overlay/Fill"},
                            "children": {"Fill": {"Widget": {"stretch": 0, "color": "#FFE64D"}}}}}})");
        bar = Instantiate(Resources::Load<XpBarScript>("bar"));
    }

    /// Plays the segments to their end, answering each level change at once, and tells how long
    /// that took.
    double Play(const std::vector<Vector2>& segments) {
        stop = bar->SetXpbarAnimated(
            4, segments,
            [this](int level, Action<> carryOn) {
                levels.push_back(level);
                carryOn();
            },
            [this] { ended = true; });
        double seconds = 0;
        // The limit of 20 seconds turns an animation that never ends into a failed time check
        // instead of an endless loop.
        while (!ended && seconds < 20) {
            Step();
            seconds += frameSeconds;
        }
        return seconds;
    }

    Color OverlayColor() const { return bar->_progressBarXPOverlay->foreground->color; }

    Ref<XpBarScript> bar;
    StopFunction stop;
    std::vector<int> levels;
    bool ended = false;
};

TEST_F(XpBarScriptTest, FillsEachSegmentAtItsPaceAndReportsEachLevel) {
    struct Case {
        std::vector<Vector2> segments;
        double seconds;
        std::vector<int> levels;
        float end;
    };
    // A full bar takes 2 seconds. From 0.5 to 2.25 is 1.75 bars, so 3.5 seconds; it passes 1 and
    // 2, which from level 4 reports 5 and 6, and 0.25 is left showing. With two segments, the 0.4
    // and 0.3 of a bar take 0.8 and 0.6 seconds, and a blend of 0.5 seconds follows each.
    for (const Case& c :
         {Case{{{0.25f, 0.75f}}, 1.0, {}, 0.75f}, Case{{{0.5f, 2.25f}}, 3.5, {5, 6}, 0.25f},
          Case{{{0.2f, 0.6f}, {0.6f, 0.9f}}, 0.8 + 0.5 + 0.6 + 0.5, {}, 0.9f}}) {
        // The cases share one fixture. With the end flag still set from the case before, Play
        // would return without a single step.
        levels.clear();
        ended = false;
        // Each step ends a frame after its time.
        EXPECT_NEAR(Play(c.segments), c.seconds, 0.15);
        EXPECT_EQ(levels, c.levels);
        EXPECT_NEAR(bar->_progressBarXPOverlay->value(), c.end, 0.001);
        EXPECT_EQ(OverlayColor(), bar->_progressBarXP->foreground->color);
    }
    // After the blend of a later segment, the committed bar carries its end.
    EXPECT_NEAR(bar->_progressBarXP->value(), 0.9f, 0.001);
}

TEST_F(XpBarScriptTest, ALaterSegmentFillsInTheOverlayColour) {
    // Taken before anything plays, because the animation recolours the overlay.
    const Color start = OverlayColor();
    bar->SetXpbarAnimated(0, {{0.2f, 0.4f}, {0.4f, 0.8f}}, {}, {});
    StepSeconds(0.2);
    EXPECT_EQ(OverlayColor(), bar->_progressBarXP->foreground->color);
    // The first segment fills for 0.4 seconds and blends for 0.5, so the second starts at 0.9.
    // This step reaches 1.3 seconds, halfway through its 0.8 seconds of filling.
    StepSeconds(0.4 + 0.5 + 0.2);
    EXPECT_EQ(OverlayColor(), start);
}

TEST_F(XpBarScriptTest, NothingToPlayEndsAtOnce) {
    bool called = false;
    // No stop function comes back, and the end callback has run before the call returns, as no
    // frame is stepped in between.
    EXPECT_FALSE(bar->SetXpbarAnimated(1, {}, {}, [&] { called = true; }));
    EXPECT_TRUE(called);
}

TEST_F(XpBarScriptTest, StoppingRunsOnToTheNextLevelAndWaitsThere) {
    std::optional<Action<>> carryOn;
    const StopFunction stop = bar->SetXpbarAnimated(
        2, {{0.5f, 1.5f}},
        [&](int level, Action<> next) {
            levels.push_back(level);
            // Kept instead of called, which holds the animation at the level until the test lets
            // it go on.
            carryOn = next;
        },
        [this] { ended = true; });
    ASSERT_TRUE(stop);
    Step();
    // Only one frame has played since 0.5, yet the bar is full and level 3 is reported before the
    // stop function returns.
    stop(true);
    EXPECT_EQ(levels, std::vector<int>{3});
    EXPECT_FLOAT_EQ(bar->_progressBarXPOverlay->value(), 1);
    // The half bar left needs only 1 second, so not having ended after 2 shows that it waits for
    // the continuation.
    StepSeconds(2);
    EXPECT_FALSE(ended);

    (*carryOn)();
    // Going on from 0 to 0.5 takes 1 second: still running after 0.5, done after 1.1.
    StepSeconds(0.5);
    EXPECT_FALSE(ended);
    StepSeconds(0.6);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(bar->_progressBarXPOverlay->value(), 0.5f, 0.001);
}

}  // namespace
}  // namespace gorath
