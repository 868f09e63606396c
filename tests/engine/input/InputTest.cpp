/*
 * Queued input events are handed out frame by frame, and these tests check that quick events are
 * spread over frames without losing their order or place. Nothing queued is visible until the next
 * Step.
 */
#include "engine/input/Input.h"

#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenAtBothItsPlaces) {
    Input::Queue(input::PointerButton{{10, 10}, true});
    // The move waits behind the press: the first frame still reports 10, and the second a single
    // change of 30 - 10 = 20.
    Input::Queue(input::PointerMoved{{15, 10}});
    Input::Queue(input::PointerButton{{30, 10}, false});
    EXPECT_FALSE(Input::pointerHeld());

    Step();
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{10, 10}));
    EXPECT_EQ(Input::touches().at(0).deltaPosition, Vector2::zero);
    Step();
    EXPECT_TRUE(Input::pointerUp() && !Input::pointerDown() && !Input::pointerHeld());
    EXPECT_EQ(Input::touches().at(0).deltaPosition, (Vector2{20, 0}));
    Step();
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, TypingAndErasingKeepTheirOrder) {
    const input::KeyChanged erase{Key::Backspace, true};
    for (const InputEvent& event : std::vector<InputEvent>{
             input::TextTyped{"ab"}, input::TextTyped{"c"}, erase, erase, input::TextTyped{"d"}}) {
        Input::Queue(event);
    }
    std::string text;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        text += Input::typedText();
        // Text is added before the erase, so a frame that gave both in the wrong order would spoil
        // the result. The right course is abc, then a, then ad.
        if (Input::GetKeyDown(Key::Backspace)) text.pop_back();
    }
    EXPECT_EQ(text, "ad");
}

}  // namespace
}  // namespace gorath
