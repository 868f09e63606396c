// The tutorial highlight: what it lifts over its shade goes back exactly where it was, it points
// with bobbing arrows, and the back key leaves it up.

#include <functional>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TouchArea.h"
#include "screens/tutorial/UITutorialHighlight.h"
#include "support/game/MenuTest.h"
#include "tutorial/UITutorialPointerController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

// Three sibling buttons under one screen object, each with a widget on a child, give the highlight
// something to lift. The tests compare parent, sibling index, layer and position before, during
// and after a showing.
class UITutorialHighlightTest : public MenuTest {
protected:
    UITutorialHighlightTest() {
        screen = GameObject::Create("Screen", ui().transform().get());
        screen->SetLayer(ui().gameObject()->layer());
        for (const char* name : {"First", "Second", "Third"}) {
            const Ref<GameObject> button = GameObject::Create(name, screen->transform().get());
            button->SetLayer(screen->layer());
            // Away from the origin, so that a lift which lost the position would be noticed.
            button->transform()->SetLocalPosition({40, 20, 0});
            const Ref<GameObject> face = GameObject::Create("Face", button->transform().get());
            face->SetLayer(screen->layer());
            face->AddComponent<SpriteWidget>();
            // Added in the order of creation, so a button's place in this list is also its sibling
            // index, which the tests compare.
            buttons.push_back(button->transform());
        }
    }

    static Ref<UITutorialHighlight> highlight() { return FindComponent<UITutorialHighlight>(); }

    Ref<GameObject> screen;
    std::vector<Ref<Transform>> buttons;
};

TEST_F(UITutorialHighlightTest, LiftedObjectsGoBackToTheirPlaceAndAnotherShowingPutsThemBackFirst) {
    // The position in the world, which must hold although the parent changes.
    const Vector3 before = buttons[1]->position();
    auto close = popups().CreateTutorialHighlightPopup({nullptr, buttons[1]}, {});
    Step(2);
    // Kept in a reference because the module is looked at again after it has been closed.
    const Ref<UITutorialHighlight> module = highlight();
    ASSERT_TRUE(module);
    EXPECT_EQ(buttons[1]->parent(), highlight()->transform()) << "the empty entry is skipped";
    EXPECT_EQ(highlight()->lifted().size(), 1u);
    // The layer has to change on the children too, since the widget sits on Face and not on the
    // button itself.
    EXPECT_EQ(buttons[1]->Find("Face")->gameObject()->layer(), highlight()->gameObject()->layer());
    EXPECT_LT((buttons[1]->position() - before).magnitude(), 0.01f)
        << "it stays where it was on the screen";

    // The first showing is still open here. Its button must return to index 1 before the third one
    // is lifted, and its own `close` is kept for later.
    popups().CreateTutorialHighlightPopup({buttons[2]}, {});
    Step(2);
    EXPECT_EQ(buttons[1]->parent(), screen->transform());
    EXPECT_EQ(buttons[1]->siblingIndex(), 1);
    EXPECT_EQ(buttons[2]->parent(), highlight()->transform());

    // This `close` comes from the first showing, yet it also ends the second. It answers with the
    // list its own showing was given, including the empty entry.
    const std::vector<Ref<Transform>> shown = close();
    EXPECT_EQ(shown, (std::vector<Ref<Transform>>{nullptr, buttons[1]}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->parent(), screen->transform()) << i;
        EXPECT_EQ(buttons[i]->siblingIndex(), i) << i;
        EXPECT_EQ(buttons[i]->Find("Face")->gameObject()->layer(), screen->layer()) << i;
    }
    // The module is only switched off.
    EXPECT_FALSE(module->gameObject()->activeInHierarchy());
}

TEST_F(UITutorialHighlightTest, APanelWithinALiftedObjectStandsInFrontOfTheShadeUntilPutBack) {
    // As a row with a list of its own: the inner panel draws below the module's by its depth.
    const Ref<GameObject> inner = GameObject::Create("Inner", buttons[0].get());
    inner->SetLayer(screen->layer());
    // A panel has a depth of its own, so moving the button under the module isn't enough to bring
    // its content above the shade. The depth is raised for the showing and must be 3 again
    // afterwards.
    inner->AddComponent<Panel>()->depth = 3;
    const Ref<GameObject> knob = GameObject::Create("Knob", inner->transform().get());
    knob->SetLayer(screen->layer());
    knob->AddComponent<SpriteWidget>()->SetSize(40, 40);
    knob->AddComponent<TouchArea>();
    int taps = 0;
    PointerListener::Of(*knob)->SetClick([&] { ++taps; });

    auto close = popups().CreateTutorialHighlightPopup({buttons[0]}, {});
    Step(2);
    // The tap goes through the screen at the knob's point, so whatever lies in front there
    // receives it.
    host.Tap(ScreenPointOf(*knob).value());
    Step(2);
    EXPECT_EQ(taps, 1) << "the tap reaches what the lifted object shows, not the shade";

    close();
    Step(2);
    EXPECT_EQ(inner->GetComponent<Panel>()->depth, 3);
}

TEST_F(UITutorialHighlightTest, ArrowsPointAtWhatExistsAndBobUntilTheHighlightGoes) {
    // Of the three entries the second has no target and gets no arrow, which leaves two. The third
    // points at a button that isn't lifted, which is allowed.
    auto close = popups().CreateTutorialHighlightPopup(
        {buttons[0]}, {{.indicatedTransform = buttons[0], .localDistance = 40, .localAngle = -90},
                       {.indicatedTransform = nullptr},
                       {.indicatedTransform = buttons[2], .localDistance = 20}});
    Step(2);
    const Ref<UITutorialHighlight> module = highlight();
    ASSERT_EQ(module->indicators().size(), 2u);
    const Ref<HighlightIndicator> arrow = module->indicators()[0];
    // The indicator itself stands on its target, even with a localDistance of 40.
    EXPECT_LT((arrow->transform()->position() - buttons[0]->position()).magnitude(), 0.01f);
    const Ref<UITutorialPointerController> pointer =
        arrow->GetComponentInChildren<UITutorialPointerController>();
    ASSERT_TRUE(pointer);
    ASSERT_TRUE(pointer->image);
    EXPECT_TRUE(pointer->image->activeSelf());
    const Vector3 start = pointer->transform()->localPosition();
    // Measured by the pointer's own animationTime, so the check follows a change of its speed.
    StepSeconds(pointer->animationTime / 2);
    EXPECT_NE(pointer->transform()->localPosition(), start) << "it bobs";

    PressBack();
    Step(2);
    EXPECT_TRUE(module->gameObject()->activeInHierarchy()) << "the back key leaves it up";
    close();
    Step(2);
    EXPECT_TRUE(module->indicators().empty());
    // The reference is still held here but tests false, because the arrow's object has been
    // destroyed.
    EXPECT_FALSE(arrow);
}

}  // namespace
}  // namespace gorath
