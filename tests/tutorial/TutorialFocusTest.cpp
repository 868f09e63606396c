/*
 * Checks how the tutorial layer directs the player's eye: overlays round a clear spot, elements
 * lifted above the dimming, the dragging hand and the helper text. Each test starts a tutorial
 * match without stories and drives the layer directly, so no story changes the focus in between.
 * It then steps time and reads the outcome from the scene objects themselves. Positions are mostly
 * compared in the layer's own space, where distances are in canvas units.
 */
#include <gmock/gmock.h>

#include "battle/hud/UIGameController.h"
#include "battle/hud/hand/UIOrbPanelController.h"
#include "battle/hud/specials/UIChargeTokenController.h"
#include "battle/hud/village/UIPizzaHPController.h"
#include "battle/hud/village/UIPizzaHPSliceManager.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Time.h"
#include "tests/tutorial/FocusGeometry.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/UICoreGameTutorialController.h"
#include "tutorial/UIFocusOverlayController.h"
#include "tutorial/UIHelperHandController.h"
#include "tutorial/UIHelperTextController.h"
#include "tutorial/UITutorialFocusElementController.h"

namespace gorath {
namespace {

using enum TutorialStoryFocusType;

using focus::Area;
using focus::layer;
using focus::Overlap;
using focus::Shown;

// Adds a focus type as parameter to the tutorial fixture, so that one set of rules for the text
// box runs against every spot in the list below.
class FocusTest : public TutorialTest,
                  public testing::WithParamInterface<TutorialStoryFocusType> {};

// Whatever a story points at, one overlay shows it, its text box stays on the screen and off the
// clear spot, and the next story's completion takes it down.
TEST_P(FocusTest, TheTextBoxCoversNothingThatItPointsAt) {
    StartTutorial({});
    AddUnit(localID, "Grunt", 0, 20);
    Step();
    layer().SetFocus(GetParam(), "Look <b>here</b>", true, 0, true);
    StepSeconds(0.5);

    const std::vector<UIFocusOverlayController*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    const UIFocusOverlayController& overlay = *shown.front();
    // Bold tags in a story's text reach the text box as colour tags.
    EXPECT_EQ(overlay.textBox->text, "Look <color=#F1CF00>here</color>");
    // Area converts the box into the layer's space, the same space as the layer's own rectangle,
    // so the two can be compared directly.
    const Rect box = Area(*overlay.textBoxTransform);
    const Rect screen = layer().GetComponent<LayoutRect>()->rect();
    EXPECT_TRUE(focus::Inside(box, screen));
    // For the other overlays the background's rectangle stands for the clear spot that the box
    // must leave free. The full overlay is exempt, so its box may lie over its background.
    if (&overlay != layer().fullOverlay.get()) {
        EXPECT_FALSE(Overlap(box, Area(*overlay.background->GetComponent<LayoutRect>())));
    }

    layer().RemoveFocus();
    EXPECT_TRUE(Shown().empty());
}

// DragUnit is left out because it shows no overlay, while the test wants exactly one. ManaBar and
// ManaBundleCharges work through lifted elements and have tests of their own.
INSTANTIATE_TEST_SUITE_P(EachSpot, FocusTest,
                         testing::Values(UnitOrb, SpellOrb, HealthBar, CapturingUnit, EnemyBase,
                                         CannonsAndPlayerBase, CannonsAndEnemyBase, Cannons,
                                         BattelingUnits, Nothing, UnitSlots, SpellSlots,
                                         LocalGorath, RemoteGorath, EnemyDamageMarker));

TEST_F(TutorialTest, TheEnemyHalfSpotSitsJustOffWhatItShows) {
    StartTutorial({});
    const Ref<UIPizzaHPController> rings = UIPizzaHPController::instance();
    // The ring of the remote player is the reference where there is one; otherwise the
    // controller's own position stands in.
    const Vector3 ring =
        rings->remote ? rings->remote->transform()->position() : rings->transform()->position();
    const struct {
        TutorialStoryFocusType focus;
        Vector3 shown, offset;
    } cases[] = {
        // A story that pauses the battle as a unit reaches the village comes before the marker.
        {EnemyDamageMarker, layer().WorldPositonToRect({12, 4, 28.2f}), {-12, -2, 0}},
        {HealthBar, ring, {-1.5f, -4, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.focus));
        layer().SetFocus(each.focus, "Their village", false, 0, true);
        Step();
        const Vector3 spot = layer().transform()->InverseTransformPoint(
            layer().enemyHalfOverlay->transform()->position());
        // The offset is added after the conversion, because it is in the layer's units while the
        // shown point is a world position.
        const Vector3 expected =
            layer().transform()->InverseTransformPoint(each.shown) + each.offset;
        EXPECT_NEAR(spot.x, expected.x, 0.01);
        EXPECT_NEAR(spot.y, expected.y, 0.01);
        EXPECT_GT(spot.x, 0) << "on the enemy's side";
        layer().RemoveFocus();
    }
}

TEST_F(TutorialTest, ALiftWithoutATargetPulsesTheChargeTokensBelowIt) {
    StartTutorial({});
    UITutorialFocusElementController& lift = *layer().focusManaBundleCharges;
    // A token view that the element holds, as a lift prepared without a target would find.
    const Ref<UIChargeTokenController> token =
        GameObject::Create("Token", lift.element->transform().get())
            ->AddComponent<UIChargeTokenController>();
    const Vector3 rest = token->transform()->localScale();
    // Clearing the target makes the lift look for one itself. The token was created under the
    // lifted element, so it is there to be found.
    lift.targetObject = nullptr;

    layer().SetFocus(ManaBundleCharges, "Charges", false, 0, true);
    StepSeconds(0.3);
    EXPECT_EQ(lift.targetObject.get(), token->transform().get());
    EXPECT_GT(token->transform()->localScale().x, rest.x);
    layer().RemoveFocus();
    // No step lies between RemoveFocus and this check: the scale must be back at once, not ease
    // back over later frames.
    EXPECT_FLOAT_EQ(token->transform()->localScale().x, rest.x);
}

TEST_F(TutorialTest, AnEmptyTextDimsAloneAndADragShowsOnlyTheHand) {
    StartTutorial({});
    layer().SetFocus(Nothing, "", true, 0, true);
    ASSERT_EQ(Shown().size(), 1u);
    // The overlay itself is showing, as the count above proves; only its text box is switched off.
    EXPECT_FALSE(Shown().front()->textBoxTransform->gameObject()->activeSelf());
    layer().RemoveFocus();

    // A lifted element keeps its text box, text or none.
    layer().SetFocus(ManaBar, "", false, 0, true);
    EXPECT_TRUE(layer().focusManaBar->textBoxGameObject->activeSelf());
    layer().RemoveFocus();

    layer().SetFocus(DragUnit, "Not shown", false, 0, true);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(layer().helperHandController->isAnimating());
    // The hand goes on while a story pauses the battle.
    Time::SetTimeScale(0);
    // One and a half cycles go past the end of the first drag, so the check covers the repeat as
    // well as the pause.
    StepSeconds(UIHelperHandController::cycleSeconds * 1.5);
    EXPECT_TRUE(layer().helperHandController->isAnimating());
    layer().RemoveFocus();
    EXPECT_FALSE(layer().helperHandController->isAnimating());
    EXPECT_FALSE(layer().helperHandController->image->gameObject()->activeSelf());
    // The time scale belongs to the whole engine, not to the layer, and so goes back to 1 before
    // the test ends.
    Time::SetTimeScale(1);
}

TEST_F(TutorialTest, AnOverlayShownWithoutAPlaceLeavesItsArrowAlone) {
    StartTutorial({});
    UIFocusOverlayController& overlay = *layer().circleTopOverlay;
    Image& arrow = *overlay.imageArrow;
    // The arrow's resting place and opacity are taken before the overlay is shown, as both later
    // checks compare against them.
    const Vector3 rest = arrow.transform()->localPosition();
    const float alpha = arrow.color.a;

    overlay.Show("Here", false, 0);
    StepSeconds(0.3);
    // An arrow that is not active would keep its place and opacity anyway, and the next two checks
    // would prove nothing.
    ASSERT_TRUE(arrow.gameObject()->activeInHierarchy());
    EXPECT_EQ(arrow.transform()->localPosition(), rest) << "it does not bob";
    EXPECT_FLOAT_EQ(arrow.color.a, alpha) << "nor fade in again";

    // The place given is the one where the overlay already is, and the arrow is read by its local
    // position, so a difference comes from the arrow's own movement and not from moving the
    // overlay.
    overlay.Show("There", false, 0, overlay.transform()->position());
    StepSeconds(0.3);
    EXPECT_NE(arrow.transform()->localPosition(), rest) << "given a place, it bobs";
    layer().RemoveFocus();
}

// Stopped halfway along its drag, the hand hides; started again, it sets out from the slot.
TEST_F(TutorialTest, ARestartedHandBeginsAtItsSlot) {
    StartTutorial({});
    UIHelperHandController& hand = *layer().helperHandController;
    // In canvas units.
    const auto fromSlot = [&hand] {
        const Transform& canvas = *layer().transform();
        return Vector3::Distance(
            canvas.InverseTransformPoint(hand.image->transform()->position()),
            canvas.InverseTransformPoint(
                UIGameController::instance()->orbPanelController->GetUIOrbPosition(1)));
    };
    layer().SetFocus(DragUnit, "", false, 0, true);
    StepSeconds(1.3);
    // The hand must have left its slot before it is stopped; otherwise one that never moved would
    // pass the distance check after the restart.
    ASSERT_GT(fromSlot(), 20);
    layer().RemoveFocus();
    EXPECT_FALSE(hand.image->gameObject()->activeSelf());

    layer().SetFocus(DragUnit, "", false, 0, true);
    Step();
    EXPECT_TRUE(hand.image->gameObject()->activeSelf());
    EXPECT_LT(fromSlot(), 0.5);
    // The hand is still enlarged at the start of its cycle. Checking the scale as well as the
    // distance catches a restart that resets the place but not the rest of the animation.
    EXPECT_GT(hand.image->transform()->localScale().x, 1.2f);
    layer().RemoveFocus();
}

// A second message cuts the first one short: its fade does not reach the new words.
TEST_F(TutorialTest, ANewHelperTextReplacesTheLastAtOnce) {
    StartTutorial({});
    UIHelperTextController& words = *UIHelperTextController::instance();
    const Ref<Text> label = words.GetComponentInChildren<Text>(true);
    const Vector3 first = layer().transform()->position();
    const Vector3 second = layer().transform()->TransformPoint({100, -100, 0});
    words.Init("First", first);
    StepSeconds(1.2);
    words.Init("Second", second);
    Step();
    EXPECT_EQ(label->text, "Second");
    // Comparing the two distances leaves room for an offset from the given place, while still
    // telling the second place from the first.
    EXPECT_LT(Vector3::Distance(words.transform()->position(), second),
              Vector3::Distance(words.transform()->position(), first));
    // After this step the first message would be about 2.2 seconds old and the second is about 1.
    // The last step brings the second to that same age, 2.2 seconds, where it has faded out. A
    // fade left over from the first message would therefore already show here.
    StepSeconds(1);
    EXPECT_GT(label->color.a, 0.99f) << "the first message's fade was stopped";
    StepSeconds(1.2);
    EXPECT_LT(label->color.a, 0.01f);
}

TEST_F(TutorialTest, AnElementIsLiftedAboveTheDimmingAndPutBack) {
    StartTutorial({});
    layer().SetFocus(ManaBar, "Mana", false, 0, true);
    Step(2);
    UITutorialFocusElementController& lifted = *layer().focusManaBar;
    EXPECT_EQ(layer().currentFocusElement.get(), &lifted);
    ASSERT_TRUE(lifted.isShown());
    const Ref<Canvas> canvas = lifted.element->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "UI Overlay");

    layer().RemoveFocus();
    EXPECT_FALSE(lifted.isShown());
    // The canvas stays on the element after the lift. Only its own sorting is switched off, which
    // puts the element back among its neighbours.
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_FALSE(layer().currentFocusElement);

    // A second lift raises it again, and its box shows even without words.
    layer().SetFocus(ManaBar, "", false, 0, true);
    Step(2);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_TRUE(lifted.textBoxGameObject->activeSelf());
    layer().RemoveFocus();
    EXPECT_FALSE(lifted.textBoxGameObject->activeSelf());
}

TEST_F(TutorialTest, ArrowsPointOnlyAtCannonsStillToTake) {
    StartTutorial({});
    layer().SetFocus(CannonsAndPlayerBase, "Towers", false, 0, true);
    Step();
    // An arrow is hidden by disabling its image, so the image is what is read here, not whether
    // the object is active.
    const auto visible = [] {
        std::vector<bool> shown;
        for (const Ref<LayoutRect>& arrow : layer().cannonArrows)
            shown.push_back(arrow->GetComponent<Image>()->enabled());
        return shown;
    };
    EXPECT_THAT(visible(), testing::ElementsAre(true, true, true));
    // Setting the owner directly skips the capture. The arrows follow at the next step, and only
    // the middle one of the three goes out.
    CannonManager::instance()->cannons[1]->cannonOwner = &local();
    Step();
    EXPECT_THAT(visible(), testing::ElementsAre(true, false, true));
}

}  // namespace
}  // namespace gorath
