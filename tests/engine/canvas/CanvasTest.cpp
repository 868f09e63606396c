/*
 * Works a sample interface through its named objects, checking where layout puts them, which of
 * them the pointer reaches, and when their geometry is rebuilt. Positions are in screen points on
 * a screen of 1136 by 640 with y growing upwards. Small components placed on the sample's objects
 * record what reaches them: Card the pointer events, BuildCounter the rebuilds.
 */
#include "engine/canvas/Canvas.h"

#include <gmock/gmock.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GeometryModifier.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScreenPlane.h"
#include "support/engine/InterfaceTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;

struct Card : Component, PressHandler, DragHandler, HoverHandler {
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
    // Puts the card's pivot under the pointer, through the camera that was used for the press.
    void OnDrag(const PointerEvent& event) override {
        transform()->SetPosition(
            *ScreenPointToWorldOnPlane(*transform(), event.position, event.pressCamera));
    }

    std::string heard;
};

// Modify runs when the geometry of its object is built, so counting the calls counts the builds.
struct BuildCounter : GeometryModifier {
    void Modify(VertexList&) override { ++builds; }
    int builds = 0;
};

class CanvasTest : public InterfaceTest {
protected:
    std::vector<std::string> HitsAt(Vector2 point) const {
        std::vector<std::string> names;
        for (const PointerHit& hit : UiStage::current().Raycast(point))
            names.push_back(hit.object->name());
        return names;
    }
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsHoweverTheyWereMoved) {
    EXPECT_TRUE(IsNear(PlaceOf("Ring"), {1136 - 90, 640 - 90}));
    EXPECT_FLOAT_EQ(Named("Canvas").transform()->lossyScale().x, 0.1f);

    // Local positions start at the middle of the canvas, whose half size is 568 by 320. 568 - 468
    // and 320 - 220 are both 100, hence 100 in from the top right corner.
    Named("Ring").transform()->SetLocalPosition({468, 220, 0});
    EXPECT_TRUE(IsNear(The<LayoutRect>("Ring").anchoredPosition(), {-100, -100}));
    const Ref<GameObject> copy = Instantiate(&Named("Ring"), Named("Note").transform());
    EXPECT_TRUE(IsNear(*ScreenPointOf(*copy), {1106 - 100, 410 - 100}));

    // The note grows around its pivot in the middle of the right edge: its top moves from 410 to
    // 320 + 150 = 470 and takes the copy along, while the right edge stays at 1106.
    The<LayoutRect>("Note").SetSizeDelta({200, 300});
    EXPECT_TRUE(IsNear(*ScreenPointOf(*copy), {1106 - 100, 470 - 100}));
    EXPECT_TRUE(IsNear(The<LayoutRect>("Words").rect().size(), {160, 270}));
    EXPECT_TRUE(IsNear(PlaceOf("Words"), {1006, 320}));
}

TEST_F(CanvasTest, ARowClosesUpWhenChildrenComeGoOrGrow) {
    const std::vector<Ref<Transform>> dots = Named("Dots").transform()->children();
    const auto lastX = [&] {
        Step();
        return dots[2]->localPosition().x;
    };
    // The numbers fit dots of 48 with gaps of 10 in a centred row: three are 164 wide, so the last
    // one sits at 82 - 24 = 58. Two give 53 - 24 = 29, and with one widened to 100 it is 79 - 24 =
    // 55.
    EXPECT_FLOAT_EQ(lastX(), 58);
    dots[0]->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(lastX(), 29);
    dots[1]->GetComponent<LayoutRect>()->SetSizeDelta({100, 48});
    EXPECT_FLOAT_EQ(lastX(), 55);
    dots[1]->SetParent(nullptr);
    EXPECT_FLOAT_EQ(lastX(), 0);
}

TEST_F(CanvasTest, EventsBubbleAndADragIsNoClick) {
    // The words lie inside the note and take the pointer themselves, so the card on the note hears
    // something only if events travel up to the parent.
    The<Text>("Words").takesPointer = true;
    Card& card = *Named("Note").AddComponent<Card>();
    const Vector2 start = PlaceOf("Words");

    host.Press(start);
    // Five points of movement between press and release still make a click; the fifty below make a
    // drag, after which no click may follow.
    host.Release(start + Vector2{5, 0});
    EXPECT_EQ(std::exchange(card.heard, ""), "enter down up click ");

    host.Drag(start, start + Vector2{50, 0});
    EXPECT_THAT(card.heard, testing::StartsWith("down begin "));
    EXPECT_THAT(card.heard, testing::EndsWith("up end "));
    // Its pivot is at its right edge.
    EXPECT_TRUE(IsNear(PlaceOf("Note"), start + Vector2{50 - 210, 0}));
}

TEST_F(CanvasTest, ThePointerOutlivesWhatItHolds) {
    Named("Note").AddComponent<Card>();
    const Card& other = *Named("Ring").AddComponent<Card>();
    host.Press(PlaceOf("Note"));
    // The pressed object vanishes before the release. The ring must then hear one plain tap, with
    // no stray up or click from a press that began elsewhere.
    Destroy(&Named("Note"));
    host.Step();
    host.Release(PlaceOf("Ring"));
    host.Tap(PlaceOf("Ring"));
    EXPECT_EQ(other.heard, "enter down up click ");
}

TEST_F(CanvasTest, RaycastGivesEveryHitFrontToBack) {
    const std::string cover = R"({"LayoutRect": {"anchors": "Stretch"}, "Image": {}})";
    Add("Canvas", "Dim", cover);
    const Vector2 point = PlaceOf("Note");
    EXPECT_THAT(HitsAt(point), ElementsAre("Dim", "Note"));
    EXPECT_THAT(HitsAt(PlaceOf("Play")), ElementsAre("Dim", "Play"));

    // A nested canvas changes nothing until it overrides the sorting.
    Canvas& lifted = *Named("Note").AddComponent<Canvas>();
    EXPECT_THAT(HitsAt(point), ElementsAre("Dim", "Note"));
    lifted.overrideSorting = true;
    lifted.sortingOrder = 1000;
    EXPECT_THAT(HitsAt(point), ElementsAre("Note", "Dim"));

    // A scale of zero in depth leaves the note visible but its matrix without an inverse, so a hit
    // test must not depend on one.
    Named("Note").transform()->SetLocalScale({1, 1, 0});
    EXPECT_THAT(HitsAt(point), ElementsAre("Note", "Dim"));
    // Set on the root, this also silences the note, although it has a canvas with its own sorting.
    Named("Canvas").AddComponent<CanvasGroup>()->takesPointer = false;
    EXPECT_THAT(HitsAt(point), ElementsAre());
}

TEST_F(CanvasTest, GeometryIsBuiltOnlyForDrawingAndOnlyAfterAChange) {
    BuildCounter& text = *Named("Count").AddComponent<BuildCounter>();
    BuildCounter& image = *Named("Ring").AddComponent<BuildCounter>();
    // Builds as drawing would and returns the counts since the last call, for the text first and
    // then the image.
    const auto buildsInDrawing = [&] {
        UiStage::current().Build();
        return std::pair(std::exchange(text.builds, 0), std::exchange(image.builds, 0));
    };
    The<Text>("Count").text = "33";
    // Three frames pass without drawing, so the changed text must not have been built yet.
    Step(3);
    EXPECT_EQ(text.builds + image.builds, 0);
    EXPECT_EQ(buildsInDrawing(), std::pair(1, 1));

    The<LayoutRect>("Ring").SetAnchoredPosition({-200, -200});
    EXPECT_EQ(buildsInDrawing(), std::pair(0, 0));
    The<Image>("Ring").fillAmount = 0.5f;
    EXPECT_EQ(buildsInDrawing(), std::pair(0, 1));

    // Asking for the layout in between must not hide the change.
    The<Text>("Count").text = "32";
    The<Text>("Count").layout();
    EXPECT_EQ(buildsInDrawing(), std::pair(1, 0));
    // A new pixel density rebuilds the text but leaves the image as it is.
    Screen::SetPixelDensity(2);
    EXPECT_EQ(buildsInDrawing(), std::pair(1, 0));
}

}  // namespace
}  // namespace gorath
