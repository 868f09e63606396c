// A real window on a virtual X server, worked from outside as a player would.

#include <fmt/format.h>

#include "engine/host/WindowHost.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Panel.h"
#include "support/engine/InterfaceTest.h"
#include "support/engine/VirtualDesktop.h"

namespace gorath {
namespace {

Task Until(std::function<bool()> condition) {
    const double deadline = Time::realtimeSinceStartup() + 60;
    while (!condition() && Time::realtimeSinceStartup() < deadline) co_await NextFrame();
}

class DesktopTest : public InterfaceTest {
protected:
    /// Runs xdotool commands with the game's window as %1.
    void Xdo(const std::string& commands) const { desktop.Do("search --name Sampler " + commands); }

    std::string MoveTo(Vector2 point) const {
        const Vector2 pixel =
            picture.min() + Vector2{point.x, 640 - point.y} * (picture.height / 640);
        return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", pixel.x, pixel.y);
    }

    Task ClickDragAndType(std::string word) {
        clicks = 0;
        Xdo(MoveTo(PlaceOf("Play")) + "click 1");
        co_await Until([&] { return clicks > 0; });
        EXPECT_EQ(clicks, 1);

        DragScroll& list = The<DragScroll>("List");
        list.dragEffect = DragEffect::None;
        list.ResetPosition();
        const Vector2 row = PlaceOf("Row1");
        Xdo(MoveTo(row) + "mousedown 1 " + MoveTo(row + Vector2{0, 100}) + "mouseup 1");
        co_await Until([&] { return list.panel()->clipOffset().y < -50; });
        EXPECT_NEAR(list.panel()->clipOffset().y, -100, 2);

        InputField& field = The<InputField>("Name");
        field.SetText("");
        Xdo(MoveTo(PlaceOf("Name")) + "click 1");
        co_await Until([&] { return field.isFocused(); });
        // Sent to no window in particular, they are real key strokes.
        Xdo("windowfocus --sync %1 type --window 0 " + word);
        co_await Until([&] { return field.text() == word; });
        EXPECT_EQ(field.text(), word);
    }

    Task Play() {
        The<Button>("Play").onClick.Connect([this] { ++clicks; });
        co_await NextFrame();
        co_await ClickDragAndType("Before");

        // Taller than the picture, which gets a bar above and below.
        Xdo("windowsize --sync %1 852 700");
        co_await Until([] { return Screen::pixelDensity() < 1; });
        picture = {0, 110, 852, 480};
        co_await ClickDragAndType("After");
        hasFinished = true;
    }

    // Room for the window at its full size.
    const VirtualDesktop desktop{1280, 900};
    /// Where the game is shown, from the window's top left.
    Rect picture{0, 0, 1136, 640};
    int clicks = 0;
    bool hasFinished = false;
};

TEST_F(DesktopTest, ClicksDragsAndTextArriveBeforeAndAfterAResize) {
    WindowHost window(world, {.title = "Sampler", .width = 1136, .height = 640});

    Component& director = *sampler->transform();
    const TaskHandle play = director.StartTask(Play());
    director.CallRepeating("quit", 0, 0.1f, [&] {
        if (!play.isRunning()) world.RequestQuit();
    });
    window.Run();
    EXPECT_TRUE(hasFinished);
}

}  // namespace
}  // namespace gorath
