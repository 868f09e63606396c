/*
 * Builds small widget trees from inline JSON under the screen anchor, then changes time, input or
 * screen size and checks the numbers that come out. Place turns a JSON text into live objects, and
 * most tests take the one component they need from its result. Many tweens are placed disabled, so
 * they move only when a test or the code under test drives them. The last two tests need no menu
 * tree and check on fresh roots how the interface scales with the screen.
 */
#include <set>

#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTweens.h"
#include "support/game/MenuTest.h"
#include "ui/framework/buttons/UITabGroup.h"
#include "ui/framework/fitting/UIRootScaler.h"
#include "ui/framework/splashes/FancySpinningBackground.h"
#include "ui/framework/splashes/UiSplash.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"
#include "ui/framework/widgets/HighlightIndicator.h"
#include "ui/framework/widgets/UITweenController.h"

namespace gorath {

namespace {

class MenuWidgetsTest : public MenuTest {
protected:
    Ref<GameObject> Place(std::string json) {
        // The document name is the same for every call, so the template is loaded straight after
        // it is written.
        AddDocument("piece", std::move(json));
        return Instantiate(Resources::Load<GameObject>("piece"), ui().screenAnchor->transform());
    }

    // A takes 1 second and B takes 2. The expected factors in the splash tests follow from these
    // durations.
    Ref<UiSplash> PlaceSplash() {
        return Place(R"({"Splash": {"tweenEffects": ["A", "B"]}, "children": {
            "A": {"ScaleTween": {"duration": 1, "enabled": false}},
            "B": {"ScaleTween": {"duration": 2, "enabled": false}}}})")
            ->GetComponent<UiSplash>();
    }
};

TEST_F(MenuWidgetsTest, ASplashPlaysItsTweensInTurn) {
    const Ref<UiSplash> splash = PlaceSplash();
    splash->SetFactor(1);
    bool isDone = false;
    // Backward means the last tween goes first. After 1 second B, 2 seconds long, is half way from
    // 1 to 0 and A is still at 1. Both are through after 2 + 1 = 3 seconds.
    splash->PlaySequentiallyBackward(-3, [&] { isDone = true; });
    StepSeconds(1);
    EXPECT_EQ(splash->tweenEffects[0]->factor(), 1);
    EXPECT_NEAR(splash->tweenEffects[1]->factor(), 0.5, 0.05);
    StepSeconds(2.2);
    EXPECT_TRUE(isDone);
    // Even with the out-of-range -3, A comes to rest at 0.01 and not at 0.
    EXPECT_NEAR(splash->tweenEffects[0]->factor(), 0.01, 1e-4);
}

TEST_F(MenuWidgetsTest, ANewPlayStopsEveryStepOfAParallelOne) {
    const Ref<UiSplash> splash = PlaceSplash();
    splash->PlayParallelForward(0, [] { ADD_FAILURE() << "The cancelled play reported its end"; });
    StepSeconds(0.5);
    bool isDone = false;
    // With 2 as its argument this play ends within the call, so `isDone` is true without a Step.
    splash->PlayParallelBackward(2, [&] { isDone = true; });
    EXPECT_TRUE(isDone);
    StepSeconds(3);
    // The factors are those reached after 0.5 seconds: 0.5 / 1 for A and 0.5 / 2 for B. A tween
    // left running would have reached its end in the 3 seconds since.
    EXPECT_NEAR(splash->tweenEffects[0]->factor(), 0.5, 0.05);
    EXPECT_NEAR(splash->tweenEffects[1]->factor(), 0.25, 0.05);
}

TEST_F(MenuWidgetsTest, TheSpinningBackgroundHoldsOneSplashAtItsStart) {
    const auto holder = ui().globalModuleManager->CreateGlobalModule<FancySpinningBackground>();
    holder->SetBackground("LoadingBackground");
    holder->SetBackground("GlowyBackground");
    StepSeconds(1);
    // The second background replaces the first. The holder has not been shown, so the splash has
    // not started to play.
    EXPECT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->Background->tweenEffects.at(0)->factor(), 0);
}

TEST_F(MenuWidgetsTest, TappingATabSwapsPagesAndLooks) {
    const auto buttons = Place(R"({"children": {
        "A": {"include": "ui/kit/tab"},
        "B": {"include": "ui/kit/tab", "position": [200, 0, 0]}}})")
                             ->GetComponentsInChildren<Button>();
    bool isOpen[2] = {};
    UITabGroup tabs({{buttons[0], [&](bool open) { isOpen[0] = open; }},
                     {buttons[1], [&](bool open) { isOpen[1] = open; }}});
    int presses = 0;
    tabs.OnButtonPressed.Connect([&](Button*) { ++presses; });
    // Index 2 is past the two tabs, and the first tab is chosen instead. `presses` is already
    // connected here, and its count of 1 below shows that choosing by index is not a press.
    EXPECT_EQ(tabs.SetButtonAtIndexActive(2), buttons[0]);

    Tap("B");
    // Tapping the open tab again does not count as a press.
    Tap("B");
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(isOpen[1] && !isOpen[0]);
    EXPECT_TRUE(GameObject::Find("B/Overlay") && !GameObject::Find("A/Overlay"));

    // Null closes the open tab and leaves none selected.
    tabs.SelectedButton(nullptr);
    Step();
    EXPECT_FALSE(isOpen[1] || GameObject::Find("B/Overlay"));
}

TEST_F(MenuWidgetsTest, ANumberCountsThroughItsValuesUnlessItIsReplaced) {
    const auto number =
        Place(R"({"Label": {}, "AnimatedNumberLabel": {"duration": 2, "clampDurationAt": 6}})")
            ->GetComponent<AnimatedNumberLabel>();
    std::set<std::string> seen;
    int ends = 0;
    number->SetLabelAnimated(
        10, 7, [&] { ++ends; }, [&](float) { seen.insert(number->GetComponent<Label>()->text); });
    // The count is over within 1.1 seconds although the duration is 2. That fits a duration scaled
    // by the difference: 3 of the 6 in clampDurationAt gives 1 second.
    StepSeconds(1.1);
    // Every whole number from 10 to 7 was shown, and nothing beyond them. The set ignores order
    // and repeats.
    EXPECT_EQ(seen, (std::set<std::string>{"10", "9", "8", "7"}));
    EXPECT_EQ(ends, 1);

    number->SetLabelAnimated(100, [&] { ++ends; });
    Step(5);
    // Setting a plain value cancels the running count: it must not write over the 3 later, nor
    // report its end.
    number->SetLabel(3);
    StepSeconds(3);
    EXPECT_TRUE(IsShown("3"));
    EXPECT_EQ(ends, 1);
}

TEST_F(MenuWidgetsTest, ASlidingPanelTurnsBackFromWhereItIs) {
    const auto panel =
        Place(
            R"({"position": [10, 0, 0], "UITweenController": {"hideOffset": [100, 0, 0], "startHidden": true}})")
            ->GetComponent<UITweenController>();
    const auto x = [&] { return panel->transform()->localPosition().x; };
    // Starts hidden at 10 + 100, before any frame has run.
    EXPECT_EQ(x(), 110);
    panel->Show();
    Step(5);
    panel->Hide();
    Step();
    // One frame after turning back, the panel is still between its two places. A jump to either
    // end would fail here.
    EXPECT_TRUE(x() > 10 && x() < 110);
    StepSeconds(1);
    EXPECT_EQ(x(), 110);
}

TEST_F(MenuWidgetsTest, SidePanelsKeepClearOfCutOuts) {
    Screen::SetSize(2272, 1000);
    // Out already stands at its target, so it is moved itself. Hidden is still at its start, so
    // just its target moves.
    const auto tweens = Place(R"({"children": {
        "Out": {"position": [50, 0, 0], "PositionTween": {"to": [50, 0, 0], "enabled": false}, "SafeAreaLeft": {}},
        "Hidden": {"PositionTween": {"to": [-50, 0, 0], "enabled": false}, "SafeAreaRight": {}}}})")
                            ->GetComponentsInChildren<PositionTween>();
    // For an inset of 200 the expected values are 50 + 50 = 100 and -50 - 100 = -150, and for 80
    // they are 70 and -90. The second round fails if the shifts add up instead of starting from
    // the original places.
    for (const float inset : {200.0f, 80.0f}) {
        Screen::SetSafeArea({inset, 0, 2272 - 2 * inset, 1000});
        Step();
        EXPECT_EQ(tweens[0]->value().x, 50 + inset / 4);
        EXPECT_EQ(tweens[1]->to.x, -50 - inset / 2);
        EXPECT_EQ(tweens[1]->value().x, 0);
    }
}

TEST_F(MenuWidgetsTest, ABuyButtonShowsOnlyWhileItsPanelIsOut) {
    const auto tween = Place(R"({"PositionTween": {"to": [-200, 0, 0], "enabled": false},
        "SafeAreaRightBuyBtnHandler": {"buyButton": "Buy"}, "children": {"Buy": {}}})")
                           ->GetComponent<PositionTween>();
    // 0.02 and 0.005 lie on either side of the 0.01 limit, and the last value checks that the
    // button hides again.
    for (const float factor : {0.0f, 0.02f, 1.0f, 0.005f}) {
        tween->Sample(factor);
        Step(2);
        EXPECT_EQ(tween->transform()->Find("Buy")->gameObject()->activeSelf(), factor > 0.01f);
    }
}

TEST_F(MenuWidgetsTest, AFrameTakesTheWidthOfItsWidestPart) {
    const auto widgets = Place(R"({"children": {
        "Frame": {"Widget": {}, "PopupResizeScript": {"uiWidgets": ["Title", "Text"]}},
        "Title": {"Widget": {}}, "Text": {"Widget": {}}}})")
                             ->GetComponentsInChildren<Widget>();
    // The index follows the order in the document: 0 is Frame, 1 is Title and 2 is Text.
    for (const auto [part, width] : {std::array{1, 300}, {2, 500}}) {
        widgets[part]->SetWidth(width);
        Step(2);
        EXPECT_EQ(widgets[0]->width(), width);
    }
}

TEST_F(MenuWidgetsTest, AnArrowKeepsItsPlaceBesideWhatItPointsAt) {
    const Ref<Transform> target =
        GameObject::Create("Target", ui().screenAnchor->transform())->transform();
    const auto arrow = Place(R"({
        "HighlightIndicator": {"_objectToRotate": "Tip", "_objectToInverseRotate": "Tip/Text"},
        "children": {"Tip": {"children": {"Text": {}}}}})")
                           ->GetComponent<HighlightIndicator>();
    arrow->Set({target, 50, 90});
    // Moved after Set, so the arrow has to follow its target and not just be placed once.
    target->SetLocalPosition({100, 20, 0});
    Step(2);
    const Ref<Transform> text = arrow->transform()->Find("Tip/Text");
    // Measured in the target's own space: the text ends 50 units straight below it, and stays
    // upright although its parent is turned.
    const Vector3 offset = target->InverseTransformPoint(text->position());
    EXPECT_NEAR(offset.x, 0, 0.01f);
    EXPECT_NEAR(offset.y, -50, 0.01f);
    EXPECT_NEAR(text->up().y, 1, 1e-4f);
}

TEST_F(MenuWidgetsTest, OnlyATallScreenChangesTheMenusHeight) {
    for (const auto [width, height, units] :
         {std::array{1920, 1080, 640}, {1080, 1920, 1706}, {400, 640, 700}}) {
        Screen::SetSize(width, height);
        const Ref<WidgetRoot> root = Spawn<WidgetRoot>();
        // Set before the scaler is added, since adding it applies the rule at once. A result of
        // 700 therefore means the height was left alone.
        root->SetManualHeight(700);
        root->gameObject()->AddComponent<UIRootScaler>();
        EXPECT_EQ(root->manualHeight(), units);
    }
}

TEST_F(MenuWidgetsTest, TheOtherScalingRuleFollowsTheScreensHeight) {
    struct Case {
        int height;
        int units;
        // Equals the height divided by the units: 1080 / 540 = 2 and 639 / 1278 = 0.5. At 1081 it
        // is still exactly 2.
        float unitsPerPixel;
    };
    // 1080 is the first height to be halved and 639 the first to be doubled; 1081 / 2 rounds to
    // the even 540.
    for (const Case c :
         {Case{1079, 1079, 1}, {1080, 540, 2}, {1081, 540, 2}, {640, 640, 1}, {639, 1278, 0.5f}}) {
        SCOPED_TRACE(c.height);
        Screen::SetSize(1920, c.height);
        const Ref<WidgetRoot> root = Spawn<WidgetRoot>();
        const Ref<UIRootScaler> scaler = root->gameObject()->AddComponent<UIRootScaler>();
        // Has to be called by hand, as adding the component applies the other rule.
        scaler->NewUpdateRootScaling();
        EXPECT_EQ(root->manualHeight(), c.units);
        EXPECT_EQ(UIRootScaler::scaleFactor(), c.unitsPerPixel);
    }
}

}  // namespace

}  // namespace gorath
