/*
 * Exercises the widgets together in a stepped interface scene: anchors, hit testing, panels,
 * buttons, text input, grids and tweens. Input goes through the simulated host, and the results
 * are read from the widgets. The fixture counts clicks on "Play", and TapClicks clears that count,
 * so one test can ask again after each change. Layout and tweens move on only when the test steps
 * time or calls an update itself.
 */
#include "engine/widgets/Widget.h"

#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Envelope.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTools.h"
#include "engine/widgets/WidgetTweens.h"
#include "support/ExpectedErrors.h"
#include "support/engine/InterfaceTest.h"

namespace gorath {
namespace {

class WidgetTest : public InterfaceTest {
protected:
    WidgetTest() {
        The<Button>("Play").onClick.Connect([this] { ++clicks; });
    }

    bool TapClicks() {
        host.Tap(play);
        // Takes the count and resets it in one go; two clicks from one tap would also be a
        // failure.
        return std::exchange(clicks, 0) == 1;
    }

    const Vector2 play = PlaceOf("Play");
    int clicks = 0;
};

TEST_F(WidgetTest, AnchorsFollowATargetThatItselfFollows) {
    Widget& plate =
        *Add("Menu", "Plate", R"({"Widget": {"size": [10, 10]}})").GetComponent<Widget>();
    Widget& badge =
        *Add("Menu", "Badge", R"({"Widget": {"size": [20, 20]}})").GetComponent<Widget>();
    Label& title = The<Label>("Title");
    // Bound on both sides, 5 beyond each edge of the title, the plate grows with it: its width is
    // the title's plus 10.
    plate.leftAnchor = EdgeAnchor{title.transform(), 0, -5};
    plate.rightAnchor = EdgeAnchor{title.transform(), 1, 5};
    // Bound on one side only, the badge moves but keeps its width.
    badge.leftAnchor = EdgeAnchor{plate.transform(), 1, 0};

    for (const char* text : {"1", "1,000,000"}) {
        title.text = text;
        // Only the last link is updated, so it has to bring the plate and the title up to date
        // first.
        badge.UpdateAnchors();
        EXPECT_EQ(title.width(), Math::CeilToInt(title.printedSize().x));
        EXPECT_EQ(plate.width(), title.width() + 10);
        EXPECT_EQ(badge.width(), 20);
        // The title starts at 40. Add its width, the plate's 5 and half the badge's 20: a title 30
        // wide puts the badge's middle at 85.
        EXPECT_TRUE(IsNear(PlaceOf("Badge"), {40 + float(title.width()) + 5 + 10, 320}));
    }
}

TEST_F(WidgetTest, StretchingSurvivesAParentThatScalesInFromNothing) {
    Transform& button = *Named("Play").transform();
    const Widget& caption = *Named("Play").GetComponentInChildren<Label>();
    The<Widget>("Play").SetSize(300, 100);
    // At scale 0 the caption cannot be measured against its parent and keeps its old 180. From
    // 0.01 on it must be 280, 20 less than the button, whatever the scale.
    for (const float scale : {0.0f, 0.01f, 1.0f}) {
        button.SetLocalScale(Vector3::one * scale);
        Step();
        EXPECT_EQ(caption.width(), scale == 0 ? 180 : 280);
    }
    EXPECT_TRUE(IsNear(PlaceOf("Play"), play));
}

TEST_F(WidgetTest, WhatIsNotSeenIsNotHit) {
    Panel& root = The<Panel>("Menu");
    // Barely visible still counts as seen; only alpha 0 lets the tap through.
    root.SetAlpha(0.01f);
    EXPECT_TRUE(TapClicks());
    root.SetAlpha(0);
    EXPECT_FALSE(TapClicks());
    root.SetAlpha(1);

    // A panel of greater depth with a touch area stretched over the menu, which takes the tap
    // meant for the button.
    GameObject& shade = Add("Menu", "Shade", R"({"Panel": {"depth": 5}, "children": {"Block":
        {"Widget": {"stretch": 0}, "TouchArea": {}}}})");
    EXPECT_FALSE(TapClicks());
    shade.transform()->SetLocalPosition({0, 0, -100000});
    EXPECT_TRUE(TapClicks());
    // Put back in place, so that the depth alone decides the next check.
    shade.transform()->SetLocalPosition({});
    shade.GetComponent<Panel>()->depth = -1;
    EXPECT_TRUE(TapClicks());
}

TEST_F(WidgetTest, NestedPanelsShowOnlyWhatAllTheirWindowsShare) {
    // The inner window is 100 wide, so it reaches 50 to either side of 218: a point at 45 is
    // inside and one at 55 is not. Its height of 1000 cuts nothing off; at 185 it is the list's
    // own window that ends.
    Add("Row0", "Inner", R"({"Panel": {"depth": 2, "clips": true, "clipSize": [100, 1000]},
        "children": {"Wide": {"Widget": {"size": [2000, 2000]}, "TouchArea": {}}}})");
    const auto hitsWide = [](Vector2 point) {
        const auto hits = UiStage::current().Raycast(point);
        return !hits.empty() && hits.front().object->name() == "Wide";
    };
    EXPECT_TRUE(hitsWide({218 + 45, 195}));
    EXPECT_FALSE(hitsWide({218 + 55, 195}));
    EXPECT_FALSE(hitsWide({218 + 45, 185}));
}

TEST_F(WidgetTest, AButtonGoesThroughItsStatesAndRunsItsBoundCalls) {
    Button& button = The<Button>("Play");
    button.pressedSprite = "ring";
    host.Press(play);
    EXPECT_EQ(button.state(), ButtonState::Pressed);
    EXPECT_EQ(The<SpriteWidget>("Play").spriteName(), "ring");
    // Letting go away from the button restores its state and sprite without a click.
    host.Release(screenMiddle);
    EXPECT_EQ(button.state(), ButtonState::Normal);
    EXPECT_EQ(The<SpriteWidget>("Play").spriteName(), "frame");
    EXPECT_EQ(clicks, 0);

    // As a tab does: its own click disables it.
    button.onClick.Connect([&] { button.SetInteractable(false); });
    EXPECT_TRUE(TapClicks());
    // The click has also started the tween bound to the button in the scene.
    EXPECT_TRUE(The<RotationTween>("Play").enabled());
    host.MovePointer(screenMiddle);
    EXPECT_FALSE(TapClicks());
    EXPECT_EQ(button.state(), ButtonState::Disabled);
}

TEST_F(WidgetTest, AListenerIsAddedToOrReplaced) {
    std::string heard;
    PointerListener& listener = *PointerListener::Of(Named("Title"));
    // SetClick replaces all handlers, while Connect adds one. The second handler calls SetClick
    // while the click is still being delivered, so the first tap hears both and the next only the
    // replacement.
    listener.SetClick([&] { heard += "first "; });
    listener.onClick.Connect([&](GameObject* sender) {
        heard += sender->name() + " ";
        listener.SetClick([&] { heard += "replaced"; });
    });
    host.Tap(PlaceOf("Title"));
    host.Tap(PlaceOf("Title"));
    EXPECT_EQ(heard, "first Title replaced");
}

TEST_F(WidgetTest, SpritesAreNamedWithinTheirSheet) {
    SpriteWidget& sprite = The<SpriteWidget>("Play");
    sprite.SetSpriteName("");
    sprite.SetSpriteName("Ring");
    // Takes on the sprite's own size, 96 wide.
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.width(), 96);

    // Must be announced before the call that reports it. The message contains the sheet's name
    // although only "nope" is passed.
    ExpectError("no sprite \"preview/nope\"");
    sprite.SetSpriteName("nope");
    EXPECT_TRUE(sprite.Geometry(1).empty());
}

TEST_F(WidgetTest, AnInputFieldEditsWholeLettersWhileItHasTheFocus) {
    InputField& field = The<InputField>("Name");
    const Label& label = The<Label>("Typed");
    int submits = 0;
    field.onSubmit.Connect([&] { ++submits; });
    // Typed without focus, so it must leave no trace.
    host.Type("unheard");
    EXPECT_EQ(label.text, "Your name");

    host.Tap(PlaceOf("Name"));
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(label.text, "Your name") << "an empty field says what it is for, focus or not";
    // The line break is dropped and the text ends after eight letters. Letters are counted, not
    // bytes: the Cyrillic ones and "É" take two bytes each.
    host.Type("Жук\n-Éclair");
    EXPECT_EQ(label.text, "Жук-Écla");
    EXPECT_EQ(label.color, Color::white);
    // Removes "a", "l", "c" and "É", one whole letter for each key press.
    for (int i = 0; i < 4; ++i) host.PressKey(Key::Backspace);
    host.PressKey(Key::Enter);
    EXPECT_EQ(field.text(), "Жук-");
    EXPECT_EQ(submits, 1);

    field.SetFocused(true);
    host.Tap(screenMiddle);
    EXPECT_FALSE(field.isFocused());
}

TEST_F(WidgetTest, AnEnvelopeFitsRoundAGridOfTheActiveChildren) {
    Grid& grid = The<Grid>("Rows");
    grid.axis = Axis::Horizontal;
    grid.cellSize = {400, 100};
    // Four active rows make two lines of two cells. Around a central pivot the columns lie at -200
    // and 200 and the lines at 50 and -50, so Row3 comes to (200, -50).
    grid.maxPerLine = 2;
    grid.pivot = Alignment::Center;
    Named("Row4").SetActive(false);
    Named("Row5").SetActive(false);
    grid.SetEnabled(true);
    Step();
    EXPECT_TRUE(IsNear(Flat(Named("Row3").transform()->localPosition()), {200, -50}));

    Envelope& envelope = *Named("Progress").AddComponent<Envelope>();
    envelope.content = grid.transform();
    envelope.padding = {10, 0, 30, 0};
    envelope.Execute();
    // The column centres are 400 apart, half of a 340 wide row sticks out at each end, and the
    // paddings 10 and 30 add 40.
    EXPECT_EQ(The<Widget>("Progress").width(), 400 + 340 + 40);
    EXPECT_TRUE(IsNear(Flat(envelope.transform()->localPosition()), {-340, 124}));
}

TEST_F(WidgetTest, TweensPlayBothWaysFromWhereTheyAre) {
    const Widget& widget = The<Widget>("Progress");
    // Starts from the present height, 48, so halfway to 148 is 98.
    HeightTween& tween = *HeightTween::Begin(Named("Progress"), 1, 148);
    int finishes = 0;
    tween.onFinished.Connect([&] {
        // Reversed from inside its own callback, the tween must keep running and finish a second
        // time at 48.
        if (++finishes == 1) tween.PlayReverse();
    });
    StepSeconds(0.5);
    EXPECT_EQ(widget.height(), 98);
    ASSERT_TRUE(StepUntil([&] { return finishes == 1; }));
    EXPECT_EQ(widget.height(), 148);
    ASSERT_TRUE(StepUntil([&] { return finishes == 2; }));
    EXPECT_EQ(widget.height(), 48);

    // 48 + 0.75 * 100 = 123. The finished tween is not running, so the value stays put while time
    // passes.
    tween.Sample(0.75f);
    StepSeconds(0.5);
    EXPECT_EQ(widget.height(), 123);

    tween.style = TweenStyle::PingPong;
    tween.delay = 0.25f;
    tween.PlayForward();
    // The delay uses 0.25 of the second. The next 0.25 goes from 0.75 up to 1, and the last 0.5
    // back down to 0.5, which is 98. Turning round is not a finish, so the count stays at 2.
    StepSeconds(1);
    EXPECT_EQ(widget.height(), 98);
    EXPECT_EQ(finishes, 2);
}

}  // namespace
}  // namespace gorath
