/*
 * Clicks, a drag and typing are sent to widgets through a real window whose shape changes before
 * the gestures begin. MoveTo turns a widget's place on the screen into window pixels, and the
 * submit of the text field ends the run.
 */
#include "engine/host/Letterbox.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Panel.h"
#include "support/engine/InterfaceTest.h"
#include "support/engine/VirtualDesktop.h"

namespace gorath {
namespace {

class WindowInterfaceTest : public InterfaceTest {
protected:
    /// Where the screen's point lies in the 568x400 window, which is wider than the screen it
    /// started with and so has had the screen widened to its shape.
    std::string MoveTo(const std::string& name, float above = 0) const {
        // The picture's height gives the scale, here about 400 / 640 = 0.625, so `above` = 100
        // becomes about 62 pixels. The y is subtracted from the height because the desktop counts
        // it downwards.
        const Rect picture = Letterbox(Screen::size(), {568, 400});
        const Vector2 point = PlaceOf(name) + Vector2{0, above};
        const float scale = picture.height / Screen::size().y;
        return "mousemove " + std::to_string(int(picture.x + point.x * scale)) + " " +
               std::to_string(int(picture.y + (Screen::size().y - point.y) * scale));
    }
};

TEST_F(WindowInterfaceTest, WidgetsAreClickedScrolledAndTypedIntoInAResizedWindow) {
    const VirtualDesktop desktop;
    WindowHost windowHost(world, {.title = "Tested", .width = 1136, .height = 640});
    desktop.Do(
        "search --sync --name Tested windowmove 0 0 windowsize --sync 568 400 windowfocus --sync");

    int clicks = 0;
    The<Button>("Row1").onClick.Connect([&] { ++clicks; });
    InputField& field = The<InputField>("Name");
    field.onSubmit.Connect([&] { world.RequestQuit(); });
    field.CallLater("Give up", 20, [&] { world.RequestQuit(); });
    field.CallLater("Gestures", 0.5f, [&] {
        // Both places are worked out before the command runs, so the drag ends 100 above where the
        // row stood before it scrolled. The drag must move the list without counting as a second
        // click.
        desktop.Do(MoveTo("Row1") + " click 1 mousedown 1 " + MoveTo("Row1", 100) + " mouseup 1");
        desktop.Do(MoveTo("Name") + " click 1 type Bolt");
        desktop.Do("key BackSpace Return");
    });
    windowHost.Run();

    // The height of 640 is kept and the width follows the window: 640 * 568 / 400 = 908.8, rounded
    // to 909.
    EXPECT_EQ(Screen::size(), (Vector2{909, 640}));
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(The<Panel>("List").clipOffset().y, -50);
    EXPECT_EQ(field.text(), "Bol");
}

}  // namespace
}  // namespace gorath
