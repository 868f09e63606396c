// The story frame between tutorial matches, as a player meets it: after a win that beats a rival,
// after a defeat, and at the end of the tutorial, tapped through to what follows.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/text/Str.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "gamedata/InterfaceStaticData.h"
#include "screens/tutorial/StoryframeScreen.h"
#include "screens/tutorial/TutorialPictures.h"
#include "screens/tutorial/TutorialScreenTest.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/labels/UILabelStylesData.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

using Branch = TutorialTokens::StoryFrame::Branch;
using TutorialTokens::Heart;

// The step is the number of tutorial matches won, and the tips record which tokens were already
// crossed out. Together with the last result they decide what the frame shows, so the tests begin
// by setting them through ShowFrame.
class StoryframeScreenTest : public TutorialScreenTest {
protected:
    // Sized here so that the screens are first built at the asked size.
    StoryframeScreenTest() { SizeAsAsked(); }

    /// With GORATH_PICTURES naming a folder, saves what the screen shows there.
    void Picture(const std::string& name) {
        const char* folder = std::getenv("GORATH_PICTURES");
        if (!folder) return;
        // The size comes from the screen itself, so the name tells what was really drawn, for
        // instance storyframe-final-960x540.png.
        const std::string size =
            std::to_string(Screen::width()) + "x" + std::to_string(Screen::height());
        Play("screenshot " +
             (std::filesystem::path(folder) / (name + "-" + size + ".png")).string());
    }

    // Looks the tint up in the label styles, so the checks follow a change of the style.
    static Color StyleTint(const char* style) {
        const auto styles = Resources::Load<UILabelStylesData>("ui/label_styles");
        return styles->GetColorAndEffectsStyle(style)->ColorTint();
    }

    StoryframeScreen& ShowFrame(int step, bool wonLast, const std::vector<std::string>& tips) {
        PutPlayerAt(step, wonLast, tips);
        return Push<StoryframeScreen>();
    }
};

TEST_F(StoryframeScreenTest, AWinOverARivalCrossesItsTokenOnceAndLeadsIntoTheNextMatch) {
    StoryframeScreen& screen = ShowFrame(3, true, {});
    // Three wins beat rival 1, and Gorath_Token_1 is not among the tips, so the cross is still to
    // be drawn. With that tip the same step gives Static, as the second showing below checks.
    EXPECT_EQ(screen.frame().branch, Branch::NewOpponent);
    EXPECT_FALSE(Shown("Continue")) << "hidden while the cross is drawn";
    // Matches count from 0, so after three wins index 3 is the coming match, and its story tells
    // of the win just had.
    const TutorialMatchData& match = *InterfaceStaticData::tutorialMatches()[3];
    EXPECT_EQ(GameObject::Find("Story/Title")->GetComponent<Label>()->text,
              match.localizedTitleWon());

    const auto rival = [] { return GameObject::Find("Rival")->GetComponent<UiMeshRenderer>(); };
    Play("wait 0.5");
    Picture("storyframe-cross");
    EXPECT_EQ(rival()->color, Color::black) << "the coming rival waits as a silhouette";
    EXPECT_EQ(rival()->GetComponentsInChildren<GorathAnimationController>().size(), 1u);
    // The rival stands as its design record poses it for the story frames.
    const GorathData& hero = *InterfaceStaticData::GetGorathData(match.rules.aiGorath.gorathID);
    const Transform& holder = *GameObject::Find("Rival/Turn")->transform();
    // The frame sets the figure 100 further along z than the record's own position.
    EXPECT_EQ(holder.localPosition(), (hero.statisticsUiPosition + Vector3{0, 0, 100}));
    EXPECT_EQ(holder.localScale(), hero.statisticsUiScale);
    EXPECT_TRUE(GameObject::Find("Rival/Turn/" + hero.referenceName + "_Normalized"));

    Play("wait 2.0");
    EXPECT_TRUE(Seen("Gorath_Token_1")) << "recorded once the cross is drawn";
    Play("wait-for Continue 5\nwait 0.6");
    Picture("storyframe-new-rival");
    EXPECT_EQ(rival()->color, Color::white);
    EXPECT_EQ(HeartsOf(*screen.cells()[0]), std::vector(3, Heart::Crossed));
    EXPECT_EQ(screen.cells()[0]->tokenHearts[0].heartIcon->color, StyleTint("Disabled"));
    EXPECT_EQ(HeartsOf(*screen.cells()[1]), std::vector(3, Heart::Open)) << "the new rival";
    EXPECT_TRUE(screen.cells()[1]->glowSprite->activeSelf());
    // Each rival's own token; the beaten one's colour drained and dimmed, the new one's back.
    const auto drained = [](const GorathTokenCell& cell) {
        const Ref<Renderer> renderer = cell.modelHolder->GetComponentInChildren<Renderer>();
        // 1 is fully drained and 0 is full colour; -1 stands for a cell without a renderer, which
        // none of the checks below accepts.
        return renderer ? renderer->material()->GetFloat(ShaderProperty("_Intensity")) : -1.f;
    };
    for (const Ref<GorathTokenCell>& cell : screen.cells()) {
        const std::string hero = InterfaceStaticData::GetGorathData(cell->gorathID)->referenceName;
        // Exactly one child, or GetChild below could read a token left over from another rival.
        ASSERT_EQ(cell->modelHolder->transform()->childCount(), 1);
        EXPECT_EQ(cell->modelHolder->transform()->GetChild(0)->gameObject()->name(),
                  "gorathtoken_" + Str::ToLower(hero));
    }
    EXPECT_EQ(drained(*screen.cells()[0]), 1);
    EXPECT_EQ(screen.cells()[0]->uiMeshRenderer->color, TokenCellLooks::disabledTint);
    EXPECT_EQ(drained(*screen.cells()[1]), 0);
    EXPECT_EQ(drained(*screen.cells()[2]), 1) << "a rival still to come";
    // The cross came down onto the token, and the hearts grew in, by their own tweens.
    EXPECT_EQ(screen.cells()[0]->crossTweenScale->factor(), 1);
    EXPECT_EQ(screen.cells()[0]->crossUIWidget->transform()->localScale(), Vector3::one);
    for (const auto& heart : screen.cells()[1]->tokenHearts) {
        EXPECT_EQ(heart.gorathID, screen.cells()[1]->gorathID) << "each heart knows its rival";
        // A factor of 1 is the tween's end; the scale is checked as well, to show that the heart
        // itself has reached its size.
        EXPECT_EQ(heart.heartTweenScale->factor(), 1);
        EXPECT_EQ(heart.heartIcon->transform()->localScale(), Vector3::one);
    }

    // A copy, so that it still holds the cells of the first showing when the second is compared
    // with it.
    const std::vector<Ref<GorathTokenCell>> cells = screen.cells();
    Play("tap Continue\nwait-for _LobbyScreen 5");

    StoryframeScreen& again = ShowFrame(3, true, {"Gorath_Token_1"});
    EXPECT_EQ(again.frame().branch, Branch::Static) << "each rival is crossed out once";
    EXPECT_TRUE(Shown("Continue"));
    // The screen's own cells serve every showing, each with the one token of its rival.
    EXPECT_EQ(again.cells(), cells);
    // Time passes before the count, so that a token added or removed just after the showing is
    // included.
    Play("wait 0.1");
    for (const Ref<GorathTokenCell>& cell : again.cells())
        EXPECT_EQ(cell->modelHolder->transform()->childCount(), 1) << cell->gorathID;
}

TEST_F(StoryframeScreenTest, ADefeatTellsTheLostStoryOnAStillFrame) {
    StoryframeScreen& screen = ShowFrame(4, false, {"Gorath_Token_1"});
    EXPECT_EQ(screen.frame().branch, Branch::Static);
    // A defeat leaves the step at 4, so index 4 is the match just lost and still to be won; the
    // lost title comes from it.
    const TutorialMatchData& match = *InterfaceStaticData::tutorialMatches()[4];
    EXPECT_EQ(GameObject::Find("Story/Title")->GetComponent<Label>()->text,
              match.localizedTitleLost());
    EXPECT_TRUE(Shown("Continue"));
    // Four wins are three over the first rival and one over the second: 4 - 3 = 1 crossed heart.
    EXPECT_EQ(HeartsOf(*screen.cells()[1]),
              (std::vector{Heart::Crossed, Heart::Open, Heart::Open}));
    EXPECT_EQ(HeartsOf(*screen.cells()[2]), std::vector(3, Heart::Hidden)) << "not met yet";
    EXPECT_FALSE(Shown("Skip")) << "only for players in the trial";
    // A beaten rival's finished cross lies at its rest size, whatever size it was left at.
    const Ref<GameObject> cross = screen.cells()[0]->crossUIWidget;
    // Puts the cross back at the size its tween starts from, as if the drawing had been cut short;
    // Show must then restore it.
    cross->transform()->SetLocalScale(StoryframeScreen::TWEEN_SCALE_FROM);
    screen.Show({});
    EXPECT_TRUE(cross->activeSelf());
    EXPECT_EQ(cross->transform()->localScale(), Vector3::one);
    Play("tap Continue\nwait-for _LobbyScreen 5");
}

TEST_F(StoryframeScreenTest, TheEndOfTheTutorialOpensTheTournamentsLockAndGoesOn) {
    // Twelve wins at three a rival finish the fourth, and its Gorath_Token_0 is the tip not yet
    // recorded, so the final animation runs.
    StoryframeScreen& screen =
        ShowFrame(12, true, {"Gorath_Token_1", "Gorath_Token_4", "Gorath_Token_3"});
    EXPECT_EQ(screen.frame().branch, Branch::Final);
    EXPECT_TRUE(Shown("Tournament/Locked"));
    const auto lock = [] {
        return GameObject::Find("Tournament/Lock")->GetComponent<ClipPlayer>();
    };
    // This wait has to end while the lock's clip is running: before its start or after its end,
    // the IsPlaying check fails.
    Play("wait 2.0");
    EXPECT_TRUE(lock()->IsPlaying(StoryframeScreen::LOCK_ANIMATION_NAME)) << "the lock breaks";
    EXPECT_FALSE(Shown("Tournament/Open")) << "until its clip has ended";
    Play("wait-for Continue 6\nwait 0.3");
    Picture("storyframe-final");
    EXPECT_TRUE(Shown("Tournament/Open"));
    EXPECT_TRUE(Seen("Gorath_Token_0"));
    for (const Ref<GorathTokenCell>& cell : screen.cells())
        EXPECT_EQ(HeartsOf(*cell), std::vector(3, Heart::Crossed)) << cell->gorathID;

    // The tournament's celebration, and a tap once its tablets are shown, lead to the main menu.
    Play("tap Continue\nwait-for _UITournamentUnlockScreenController 5\nwait 13");
    Play("tap Continue\nwait-for _FrontScreen 5");

    // All four tips are recorded now, so nothing animates, and the lock stays in place although
    // the tutorial's matches are won.
    ShowFrame(12, true, {"Gorath_Token_1", "Gorath_Token_4", "Gorath_Token_3", "Gorath_Token_0"});
    EXPECT_TRUE(Shown("Tournament/Locked")) << "only the animation opens the lock";
    EXPECT_TRUE(Shown("Tournament/Lock"));
    EXPECT_TRUE(Shown("Continue"));
}

TEST_F(StoryframeScreenTest, PlayersOfTheTrialMaySkipTheRestAndAFailedSkipChangesNothing) {
    StoryframeScreen& screen = ShowFrame(4, true, {"Gorath_Token_1"});
    // The flag is set after the frame was shown, so Show has to run again for the button to
    // appear.
    model().abTests["ab_skip_tutorial"] = true;
    screen.Show({});
    Play("wait 0.2");
    ASSERT_TRUE(Shown("Skip"));

    Play("tap Skip/Button\nwait-for No 3\nwait 0.4\ntap No\nwait 0.5");
    EXPECT_TRUE(Shown("Skip")) << "declining leaves the player here";

    for (const DownloadResult& failure :
         {DownloadResult::TimedOut, DownloadResult::CouldNotConnectServer}) {
        // Set before the tap, as the request that follows Yes takes this result.
        GameManager::instance()->SetTestResult(failure);
        Play("tap Skip/Button\nwait-for Yes 3\nwait 0.4\ntap Yes\nwait 1");
        // A blocker left up after the failure would keep the player from going on.
        EXPECT_FALSE(UIController::instance()->otherPopupManager->isBlocking())
            << failure.ToString();
        // Still 4: tapping Yes does not move the progress when the request fails.
        EXPECT_EQ(model().TutorialMatches, 4) << failure.ToString();
        // The notice is closed so that the next round can reach the Skip button again.
        Play("tap-text OK\nwait 1");
        EXPECT_TRUE(Shown("_StoryframeScreen")) << failure.ToString();
    }

    // The last failure would otherwise stay in force for this try.
    GameManager::instance()->SetTestResult(DownloadResult::Success);
    Play("tap Skip/Button\nwait-for Yes 3\nwait 0.4\ntap Yes");
    AwaitScreen("_UITournamentUnlockScreenController");
    // The skip jumps from 4 to the full count, as if the remaining matches had been won.
    EXPECT_EQ(model().TutorialMatches, TutorialManager::TutorialMatchCount());
    EXPECT_TRUE(model().TutorialCompleted);
}

}  // namespace
}  // namespace gorath
