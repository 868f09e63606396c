/*
 * Lays a debug window over a button of the sample interface and checks which of the two gets the
 * pointer and which is seen.
 */
#include "engine/debugui/DebugUi.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "support/engine/InterfaceTest.h"

namespace gorath {
namespace {

class DebugUiTest : public InterfaceTest {
protected:
    DebugUiTest() {
        DebugUi::pass().Connect([this] {
            if (!isShown) return;
            // Window returns where the window now is. Storing that is what lets a drag last, as
            // the next pass starts from it.
            area = DebugUi::Window("Test", area,
                                   [&] { clicks += DebugUi::Button("A wide caption", 60); });
        });
        The<Button>("Play").onClick.Connect([this] { ++clicksBehind; });
    }

    /// Its button lies over the sampler's.
    Rect area{500, 510, 300, 120};
    bool isShown = true;
    int clicks = 0;
    int clicksBehind = 0;
};

TEST_F(DebugUiTest, AWindowTakesThePointerWithoutEverBeingDrawn) {
    host.Tap(PlaceOf("Play"));
    EXPECT_EQ(std::pair(clicks, clicksBehind), std::pair(1, 0));

    isShown = false;
    host.Tap(PlaceOf("Play"));
    EXPECT_EQ(std::pair(clicks, clicksBehind), std::pair(1, 1));

    isShown = true;
    host.Step(5);
    // The drag goes 200 left and 200 up. The window's y counts downwards, so 510 becomes 310.
    host.Drag({600, 120}, {400, 320});
    host.Step(5);
    EXPECT_TRUE(IsNear(area.min(), {300, 310}));
}

TEST_F(DebugUiTest, ItIsDrawnOverEverythingWhileItIsShown) {
    const auto brightness = [&] {
        host.Step();
        // Row 40 from the bottom is 600 from the top, within the window's 510 to 630.
        return host.Screenshot()->GetPixel(750, 40).b;
    };
    EXPECT_LT(brightness(), 0.3);
    isShown = false;
    EXPECT_GT(brightness(), 0.8);
}

}  // namespace
}  // namespace gorath
