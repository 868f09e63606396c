/*
 * Drives the tournament unlock screen on simulated time and checks how its tablets appear, dim and
 * light up again, when taps start to count, and how a tap leads to the main menu. Push() shows the
 * screen and keeps it in `screen`, which Looks() and isCurrent() read, so it comes first in each
 * test. StepTo() then moves to a moment on the test's timeline, and `clock` remembers where that
 * timeline stands. Moments have to be visited in rising order, as time only runs forward.
 */
#include <array>
#include <cmath>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteWidget.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/unlock/UITournamentTablet.h"
#include "screens/unlock/UITournamentUnlockScreenController.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"

namespace gorath {

namespace {

/// Seconds from the push to the end of the template's fly-by.
constexpr double flyBy = 3.4;
/// From the end of the fly-by to the start of the first tablet.
constexpr double firstTablet = 2.3;

enum class Look { Hidden, Lit, Dimmed };
using enum Look;

class TournamentUnlockScreenTest : public FrontScreenFixture {
protected:
    UITournamentUnlockScreenController& Push() {
        ui().screenManager->PushScreen<UITournamentUnlockScreenController>(
            [this](UITournamentUnlockScreenController* shown) { screen = shown; });
        Step();
        if (!screen) throw std::runtime_error("The celebration has not shown");
        return *screen;
    }

    /// Without its fly-by, so that the test starts the reveal itself.
    UITournamentUnlockScreenController& PushStill() {
        UITournamentUnlockScreenController& shown = Push();
        shown.GetComponent<ClipPlayer>()->SetEnabled(false);
        return shown;
    }

    /// Steps to that many seconds after `since`.
    void StepTo(double since, double seconds) {
        // Steps just the part not yet covered, so moments on either time base can follow each
        // other. After StepTo(0, 3.3), StepTo(3.4, 2.6) steps 2.6 - (3.3 - 3.4) = 2.7 s and leaves
        // the clock at 6.0.
        StepSeconds(seconds - (clock - since));
        clock = seconds + since;
    }

    // A shade between the two settled values counts as a failure, so a check must not fall inside
    // a fade.
    static Look LookOf(const UITournamentTablet& tablet) {
        if (!tablet.tabletModel->activeSelf()) return Look::Hidden;
        const float shade = tablet.fadeLayer->color.a;
        if (shade < 0.01f) return Look::Lit;
        if (std::abs(shade - 0.75f) < 0.02f) return Look::Dimmed;
        ADD_FAILURE() << "a tablet half dimmed: " << shade;
        return Look::Hidden;
    }

    std::vector<Look> Looks() const {
        std::vector<Look> looks;
        for (const Ref<UITournamentTablet>& tablet : screen->tablets)
            looks.push_back(LookOf(*tablet));
        return looks;
    }

    bool isCurrent() const { return ui().screenManager->currentScreen == screen; }

    Ref<UITournamentUnlockScreenController> screen;
    // Moved by StepTo() alone: Step() and StepSeconds() called directly leave it behind.
    double clock = 0;
};

TEST_F(TournamentUnlockScreenTest, TheFlyByLeadsIntoTheTabletsOneAfterAnotherAndTheLastStaysLit) {
    UITournamentUnlockScreenController& shown = Push();
    ASSERT_EQ(shown.tablets.size(), 3u);
    StepTo(0, flyBy - 0.1);
    EXPECT_EQ(Looks(), std::vector({Hidden, Hidden, Hidden}));
    EXPECT_FALSE(shown.lblAnim->enabled()) << "the title waits for the end of the fly-by";
    EXPECT_LT(shown.fadeLayer->color.a, 0.05f) << "the scene has faded in";

    // Counted from the first tablet, the second starts at 1.5 and turns at 1.9; the third starts
    // at 3.0 and turns at 3.4. The third would dim at 5.4 if it were not the last, and at 5.5 all
    // three light up again.
    struct Moment {
        double afterFlyBy;
        std::vector<Look> looks;
    };
    // Each tablet turns 0.4 s after it starts, dims 2.4 s after, and they start 1.5 s apart.
    for (const Moment& moment : std::vector<Moment>{
             {firstTablet + 0.3, {Hidden, Hidden, Hidden}},
             {firstTablet + 0.5, {Lit, Hidden, Hidden}},
             {firstTablet + 1.9, {Lit, Lit, Hidden}},
             {firstTablet + 2.9, {Dimmed, Lit, Hidden}},
             {firstTablet + 3.5, {Dimmed, Lit, Lit}},
             {firstTablet + 5.4, {Dimmed, Dimmed, Lit}},
             {firstTablet + 6.0, {Lit, Lit, Lit}},
         }) {
        StepTo(flyBy, moment.afterFlyBy);
        EXPECT_EQ(Looks(), moment.looks) << moment.afterFlyBy << " s after the fly-by";
    }
    EXPECT_TRUE(shown.lblAnim->enabled());
    EXPECT_NEAR(shown.fadeLayer->color.a, 0.8f, 0.01f) << "the scenery stays dark";
    EXPECT_EQ(shown.tablets[2]->lbl->color.a, 1.0f);
}

TEST_F(TournamentUnlockScreenTest, TheRevealTakesAsLongAsItsTabletsAndTheirDelay) {
    struct Case {
        std::size_t tablets;
        float delay;
    };
    // The single tablet gets a 3 s delay to leave room between two moments: counted from its start
    // it would dim at 2.4, and all light up at 3 + 1 = 4, so the check at 2.9 falls between. With
    // 1.5 s the lighting would come at 2.5 already.
    for (const Case& c : {Case{0, 1.5f}, Case{1, 3}, Case{3, 1.5f}, Case{3, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.tablets) + " tablets, " + std::to_string(c.delay) + " s");
        UITournamentUnlockScreenController& shown = PushStill();
        std::vector<Ref<UITournamentTablet>> kept(shown.tablets.begin(),
                                                  shown.tablets.begin() + c.tablets);
        shown.tablets = kept;
        shown.delayBetweenTablets = c.delay;
        // Starts the reveal, after the tablets and the delay are set. The clock is zeroed with it,
        // as no fly-by comes first.
        shown.OnCameraMoveDone();
        clock = 0;
        // All light up after the last one's delay and one second more; the tap opens 0.5 s later.
        const double lightUp = firstTablet + c.tablets * c.delay + 1;
        if (c.tablets == 1) {
            // Long after a tablet would have dimmed, and before all light up again.
            StepTo(0, firstTablet + 2.9);
            EXPECT_EQ(Looks(), std::vector({Lit})) << "the only tablet is the last";
        }
        StepTo(0, lightUp + 0.4);
        EXPECT_TRUE(shown.blockLayer->activeSelf());
        EXPECT_EQ(shown.continueLabel->color.a, 0.0f);
        StepTo(0, lightUp + 0.6);
        EXPECT_FALSE(shown.blockLayer->activeSelf());
        EXPECT_EQ(shown.continueLabel->depth, 100);
        StepTo(0, lightUp + 1.1);
        EXPECT_EQ(shown.continueLabel->color.a, 1.0f);
        ui().screenManager->ClearStack();
        Step();
    }
}

TEST_F(TournamentUnlockScreenTest, ATapFadesOutAndOpensTheMainMenuOnce) {
    UITournamentUnlockScreenController& shown = Push();
    // 3.4 + 2.3 + 4.5 + 2 = 12.2 s, half a second past 11.7, when the blocker goes.
    StepTo(0, flyBy + firstTablet + 3 * 1.5 + 2);
    ASSERT_FALSE(shown.blockLayer->activeSelf());

    Tap("Continue");
    const float fadeZ = shown.fadeLayer->transform()->localPosition().z;
    EXPECT_EQ(shown.fadeLayer->depth, 10);
    EXPECT_EQ(shown.titlePanel->depth, -1);
    StepSeconds(1);
    const float fade = shown.fadeLayer->color.a;
    EXPECT_GT(fade, 0.9f);

    // An alpha that has not dropped and an unchanged z show that the first fade simply goes on.
    Tap("Continue");
    EXPECT_GE(shown.fadeLayer->color.a, fade) << "a second tap starts no second fade";
    EXPECT_EQ(shown.fadeLayer->transform()->localPosition().z, fadeZ);
    EXPECT_TRUE(isCurrent());
    ASSERT_TRUE(StepUntil([&] { return !isCurrent(); }, 2));
    EXPECT_TRUE(ui().screenManager->currentScreen.As<FrontScreen>());
}

TEST_F(TournamentUnlockScreenTest, TapsBeforeTheTabletsAreAllShownAreHeldBack) {
    UITournamentUnlockScreenController& shown = Push();
    // Here 7.7 s have passed and the third tablet has not started. The 3 s after the tap end at
    // 10.7, still before the blocker goes at 11.7. An accepted tap would have set the depth to 10
    // at once.
    StepTo(0, flyBy + firstTablet + 2);
    Tap("Continue");
    StepSeconds(3);
    EXPECT_TRUE(isCurrent());
    EXPECT_NE(shown.fadeLayer->depth, 10);
}

}  // namespace

}  // namespace gorath
