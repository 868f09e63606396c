/*
 * Real window events, made by a virtual desktop, are played at a running host, and the notes that
 * a component takes of them are compared with one expected string. Play sets up the window, leaves
 * the gestures to a delayed call and blocks in Run until Escape makes the world quit. Both tests
 * expect the same notes, so resizing the window must not change what the world sees.
 */
#include "engine/host/WindowHost.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "support/engine/VirtualDesktop.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

/// Writes down the input that reaches the world, and quits at the back key.
class Witness : public Component {
public:
    std::string notes;

private:
    void Update() override {
        const Vector2 at = Input::pointerPosition();
        const std::string place = std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + " ";
        if (Input::pointerDown()) notes += "down@" + place;
        if (Input::pointerUp()) notes += "up@" + place;
        if (Input::wheel() > 0) notes += "wheel ";
        notes += Input::typedText();
        // The time limit ends Run even if the Escape key never arrives, so a lost event gives
        // wrong notes and not a hang.
        if (Input::GetKeyDown(Key::Escape) || Time::realtimeSinceStartup() > 20) {
            World::current().RequestQuit();
        }
    }

    void OnApplicationQuit() override { notes += " quit"; }
};

class WindowHostTest : public WorldTest {
protected:
    std::string Play(const std::string& resize, const std::string& gestures) {
        const VirtualDesktop desktop;
        WindowHost host(world, {.title = "Tested", .width = 400, .height = 200});
        const Ref<Witness> witness = Spawn<Witness>();
        desktop.Do("search --sync --name Tested windowmove 0 0 " + resize + " windowfocus --sync");
        // The lambda holds references to locals of Play, which is sound because Run below returns
        // only after the quit.
        witness->CallLater("Gestures", 0.5f, [&] {
            desktop.Do(gestures + " type Hi");
            desktop.Do("key Escape");
        });
        host.Run();
        return witness->notes;
    }
};

// Window y counts down and world y counts up: 50 from the top of 200 rows is row 149, and 150 is
// row 49.
constexpr const char* expectedNotes =
    "down@100,149 up@100,149 down@100,149 up@300,49 wheel Hi quit";

TEST_F(WindowHostTest, AClickADragTheWheelAndTextArrive) {
    EXPECT_EQ(Play("", "mousemove 100 50 click 1 mousedown 1 mousemove 300 150 mouseup 1 click 4"),
              expectedNotes);
}

TEST_F(WindowHostTest, AWindowResizedToTheSameShapeKeepsTheScreenAndScalesThePointer) {
    // At 600 by 300 each screen unit covers 1.5 pixels, so the pointer at 150 from the left is
    // again 100.
    EXPECT_EQ(Play("windowsize --sync 600 300",
                   "mousemove 150 75 click 1 mousedown 1 mousemove 450 225 mouseup 1 click 4"),
              expectedNotes);
    EXPECT_EQ(Screen::size(), (Vector2{400, 200}));
    EXPECT_EQ(Screen::pixelDensity(), 1.5f);
}

}  // namespace
}  // namespace gorath
