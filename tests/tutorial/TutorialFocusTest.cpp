#include <gmock/gmock.h>

#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Time.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/UICoreGameTutorialController.h"
#include "tutorial/UIFocusOverlayController.h"
#include "tutorial/UIHelperHandController.h"
#include "tutorial/UITutorialFocusElementController.h"

namespace gorath {
namespace {

using enum TutorialStoryFocusType;

UICoreGameTutorialController& layer() {
    return *UICoreGameTutorialController::instance();
}

/// The rectangle of a part of the layer, in the layer's own space.
Rect Area(const LayoutRect& rect) {
    const Rect own = rect.rect();
    const Vector3 low = layer().transform()->InverseTransformPoint(
        rect.transform()->TransformPoint({own.x, own.y, 0}));
    const Vector3 high = layer().transform()->InverseTransformPoint(
        rect.transform()->TransformPoint({own.x + own.width, own.y + own.height, 0}));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::vector<UIFocusOverlayController*> Shown() {
    std::vector<UIFocusOverlayController*> shown;
    for (const Ref<UIFocusOverlayController>& overlay : layer().allOverlays) {
        if (overlay->isActive()) shown.push_back(overlay.get());
    }
    return shown;
}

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
    EXPECT_EQ(overlay.textBox->text, "Look <color=#F1CF00>here</color>");
    const Rect box = Area(*overlay.textBoxTransform);
    const Rect screen = layer().GetComponent<LayoutRect>()->rect();
    EXPECT_GE(box.x, screen.x);
    EXPECT_LE(box.x + box.width, screen.x + screen.width);
    EXPECT_GE(box.y, screen.y);
    EXPECT_LE(box.y + box.height, screen.y + screen.height);
    if (&overlay != layer().fullOverlay.get()) {
        EXPECT_FALSE(Overlap(box, Area(*overlay.background->GetComponent<LayoutRect>())));
    }

    layer().RemoveFocus();
    EXPECT_TRUE(Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(EachSpot, FocusTest,
                         testing::Values(UnitOrb, SpellOrb, HealthBar, CapturingUnit, EnemyBase,
                                         CannonsAndPlayerBase, CannonsAndEnemyBase, Cannons,
                                         BattelingUnits, Nothing, UnitSlots, SpellSlots,
                                         LocalGorath, RemoteGorath, EnemyDamageMarker));

TEST_F(TutorialTest, AnEmptyTextDimsAloneAndADragShowsOnlyTheHand) {
    StartTutorial({});
    layer().SetFocus(Nothing, "", true, 0, true);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_FALSE(Shown().front()->textBoxTransform->gameObject()->activeSelf());
    layer().RemoveFocus();

    layer().SetFocus(DragUnit, "Not shown", false, 0, true);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(layer().helperHandController->isAnimating());
    // The hand goes on while a story pauses the battle.
    Time::SetTimeScale(0);
    StepSeconds(UIHelperHandController::cycleSeconds * 1.5);
    EXPECT_TRUE(layer().helperHandController->isAnimating());
    layer().RemoveFocus();
    EXPECT_FALSE(layer().helperHandController->isAnimating());
    EXPECT_FALSE(layer().helperHandController->image->gameObject()->activeSelf());
    Time::SetTimeScale(1);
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
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_FALSE(layer().currentFocusElement);
}

TEST_F(TutorialTest, ArrowsPointOnlyAtCannonsStillToTake) {
    StartTutorial({});
    layer().SetFocus(CannonsAndPlayerBase, "Towers", false, 0, true);
    Step();
    const auto visible = [] {
        std::vector<bool> shown;
        for (const Ref<LayoutRect>& arrow : layer().cannonArrows)
            shown.push_back(arrow->GetComponent<Image>()->enabled());
        return shown;
    };
    EXPECT_THAT(visible(), testing::ElementsAre(true, true, true));
    CannonManager::instance()->cannons[1]->cannonOwner = &local();
    Step();
    EXPECT_THAT(visible(), testing::ElementsAre(true, false, true));
}

}  // namespace
}  // namespace gorath
