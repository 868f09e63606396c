// A real window on a virtual X server, worked from outside as a player would.

#include <fmt/format.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "base/Log.h"
#include "engine/host/Browser.h"

#include "engine/host/Letterbox.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Panel.h"
#include "support/engine/InterfaceTest.h"
#include "support/engine/VirtualDesktop.h"

namespace gorath {
namespace {

// The condition is taken by value, so it lives in the coroutine while this waits. When the time
// runs out it just returns, and the caller's expectations fail instead of the test hanging.
Task Until(std::function<bool()> condition) {
    const double deadline = Time::realtimeSinceStartup() + 60;
    while (!condition() && Time::realtimeSinceStartup() < deadline) co_await NextFrame();
}

class DesktopTest : public InterfaceTest {
protected:
    /// Runs xdotool commands with the game's window as %1.
    void Xdo(const std::string& commands) const { desktop.Do("search --name Sampler " + commands); }

    // Turns a point of the screen, with y upwards, into a pixel of the window, with y downwards.
    // In the picture {0, 30, 852, 639} the point {0, 640} becomes pixel 0, 30, the corner below
    // the upper bar. The text ends in a space so that further commands can follow it.
    std::string MoveTo(Vector2 point) const {
        const Vector2 pixel =
            picture.min() + Vector2{point.x, 640 - point.y} * (picture.height / 640);
        return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", pixel.x, pixel.y);
    }

    // Runs twice in one test, so it first undoes what the previous round left: the click count,
    // the place of the list and the text of the field.
    Task ClickDragAndType(std::string word) {
        clicks = 0;
        Xdo(MoveTo(PlaceOf("Play")) + "click 1");
        co_await Until([&] { return clicks > 0; });
        EXPECT_EQ(clicks, 1);

        DragScroll& list = The<DragScroll>("List");
        // Without an effect the list stays where the mouse lets go, and the offset can be compared
        // with the distance dragged.
        list.dragEffect = DragEffect::None;
        list.ResetPosition();
        const Vector2 row = PlaceOf("Row1");
        Xdo(MoveTo(row) + "mousedown 1 " + MoveTo(row + Vector2{0, 100}) + "mouseup 1");
        co_await Until([&] { return list.panel()->clipOffset().y < -50; });
        EXPECT_NEAR(list.panel()->clipOffset().y, -100, 2);

        InputField& field = The<InputField>("Name");
        field.SetText("");
        Xdo(MoveTo(PlaceOf("Name")) + "click 1");
        // Keys typed before the field has the focus would be lost.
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

        // Narrower than the narrowest screen, which keeps its height, takes that shape and gets a
        // bar above and below.
        Xdo("windowsize --sync %1 852 700");
        // The resize reaches the game some frames later. 852 pixels for 853 points put the density
        // just below 1, which shows that it has arrived.
        co_await Until([] { return Screen::pixelDensity() < 1; });
        EXPECT_EQ(Screen::size(), (Vector2{853, 640}));
        // 852 by 639 is the 4:3 shape, and the 61 pixels left of the height are shared between the
        // two bars.
        picture = {0, 30, 852, 639};
        co_await ClickDragAndType("After");
        // Tells a script that ran to its end from one that broke off, which also stops the task.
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
    // Run does not return by itself, so this looks every tenth of a second whether the script is
    // over and then asks the world to quit.
    director.CallRepeating("quit", 0, 0.1f, [&] {
        if (!play.isRunning()) world.RequestQuit();
    });
    window.Run();
    EXPECT_TRUE(hasFinished);
}

/// The desktop's link opener, as a script on a PATH of the test's own.
class LinkOpenerTest : public InterfaceTest {
protected:
    LinkOpenerTest() {
        std::filesystem::create_directories(folder);
        // A line may be logged from another thread while the test reads the list, hence the lock.
        listener = Log::AddListener([this](LogLevel, std::string_view line) {
            const std::scoped_lock lock(mutex);
            lines.emplace_back(line);
        });
        // Replaces the PATH and does not extend it, so an opener installed on the machine cannot
        // be found. Members are initialised before this body, so oldPath already holds the real
        // value.
        setenv("PATH", folder.c_str(), 1);
    }
    ~LinkOpenerTest() override {
        setenv("PATH", oldPath.c_str(), 1);
        // Must come before the members are destroyed, as the listener writes to lines under the
        // mutex.
        Log::RemoveListener(listener);
        std::filesystem::remove_all(folder);
    }

    // Writes over an earlier opener. The shell is named by its full path and the bodies use its
    // built-in commands, so the script runs although the PATH holds nothing but this folder.
    void InstallOpener(const std::string& body) const {
        const std::filesystem::path script = folder / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    /// The lines about the address, once one has come or a few seconds have gone.
    std::vector<std::string> LinesAbout(const std::string& url, bool waitForOne) {
        // With waitForOne this looks up to 50 times, a tenth of a second apart, and returns on the
        // first find. Without it, the first look decides.
        for (int tries = 0; tries < 50; ++tries) {
            {
                // The block ends before the sleep, so the lock is free while waiting and new lines
                // can come in.
                const std::scoped_lock lock(mutex);
                std::vector<std::string> found;
                for (const std::string& line : lines)
                    if (line.find(url) != std::string::npos) found.push_back(line);
                if (!waitForOne || !found.empty()) return found;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }

    const VirtualDesktop desktop{640, 480};
    // The process id keeps test runs at the same time out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("opener-" + std::to_string(getpid()));
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    std::mutex mutex;
    std::vector<std::string> lines;
    int listener = 0;
};

TEST_F(LinkOpenerTest, AnOpenerThatIsMissingOrFindsNoBrowserIsLoggedOnceAndReported) {
    const WindowHost window(world, {.title = "Sampler", .width = 320, .height = 240});
    // Failures are told on the main thread, in a frame after the opener has answered.
    std::vector<std::string> failed;
    // The url is copied into the callback, which runs in a later frame, after open has returned.
    const auto open = [&](const std::string& url) {
        Browser::OpenURL(url, [&failed, url] { failed.push_back(url); });
    };
    // Steps the world by hand, as the window's own loop is not running here.
    const auto frames = [this] {
        for (int frame = 0; frame < 3; ++frame) world.Step(0.02);
    };

    open("https://a.invalid/missing");
    const std::vector<std::string> missing = LinesAbout("a.invalid/missing", true);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("xdg-open"), std::string::npos) << missing[0];
    frames();
    EXPECT_EQ(failed, std::vector<std::string>{"https://a.invalid/missing"});

    // Now the opener exists but ends with a status other than zero, which has to count as a
    // failure as well.
    InstallOpener("exit 3");
    open("https://a.invalid/refused");
    EXPECT_EQ(LinesAbout("a.invalid/refused", true).size(), 1u);
    // The logged line can be seen before the failure is ready for the main thread, so it gets a
    // moment before the frames run.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    frames();
    EXPECT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed.back(), "https://a.invalid/refused");

    // The address reaches the opener whole, as its one argument.
    const std::filesystem::path seen = folder / "seen";
    // Writes down the first argument and the number of arguments. An address that went through a
    // shell unquoted would be cut at the & and would have $(x) replaced.
    InstallOpener("printf '%s|%s' \"$1\" \"$#\" > " + seen.string());
    open("https://a.invalid/ok?a=1&b=$(x)");
    for (int tries = 0; tries < 50 && !std::filesystem::exists(seen); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The redirection creates the file before printf fills it, so its existence alone does not
    // mean that it can be read. The wait also gives a wrong complaint time to show up in the log.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::string argument;
    std::getline(std::ifstream(seen), argument);
    EXPECT_EQ(argument, "https://a.invalid/ok?a=1&b=$(x)|1");
    EXPECT_TRUE(LinesAbout("a.invalid/ok", false).empty());
    frames();
    EXPECT_EQ(failed.size(), 2u) << "a page that was shown is no failure";
}

/// F11 on a desktop without a window manager, where nobody grants the full screen that SDL asks
/// for: the window still has to cover the display and come back, with the picture and the
/// pointer on it.
struct FullscreenCase {
    const char* name;
    Vector2 windowed;
    bool startsFull;
};

class FullscreenTest : public InterfaceTest, public testing::WithParamInterface<FullscreenCase> {
protected:
    // Takes the 8 characters after the label, so the sizes used here need to be that long, as
    // 1280x720 and 1600x900 are. Without the label it returns the whole answer, which then shows
    // in the failed comparison.
    std::string Geometry() const {
        const std::string printed = desktop.Ask("search --name Sampler getwindowgeometry %1");
        const std::size_t start = printed.find("Geometry: ");
        return start == std::string::npos ? printed : printed.substr(start + 10, 8);
    }

    /// Clicks the middle of the button where it should be drawn in a window of that size.
    Task Click(Vector2 window) {
        // Works out the picture's place from the expected window size and not from the host, so a
        // host that draws or maps the pointer elsewhere misses the button.
        const Rect picture = Letterbox(Screen::size(), window);
        const Vector2 point = PlaceOf("Play");
        const Vector2 pixel = picture.min() + Vector2{point.x, Screen::size().y - point.y} *
                                                  (picture.height / Screen::size().y);
        clicks = 0;
        desktop.Do(fmt::format("search --name Sampler mousemove --window %1 {:.0f} {:.0f} click 1",
                               pixel.x, pixel.y));
        const double deadline = Time::realtimeSinceStartup() + 10;
        while (clicks == 0 && Time::realtimeSinceStartup() < deadline) co_await NextFrame();
    }

    Task PressF11FourTimes(FullscreenCase given) {
        The<Button>("Play").onClick.Connect([this] { ++clicks; });
        co_await NextFrame();
        for (int press = 1; press <= 4; ++press) {
            desktop.Do("search --name Sampler windowfocus --sync %1 key F11");
            // Odd presses lead away from the mode at the start and even ones back to it: started
            // full, the first press gives a window and the second the full display.
            const bool isFull = (press % 2 == 1) != given.startsFull;
            const Vector2 expected = isFull ? Vector2{1600, 900} : given.windowed;
            const std::string size = fmt::format("{:.0f}x{:.0f}", expected.x, expected.y);
            const double deadline = Time::realtimeSinceStartup() + 10;
            // The size changes some time after the key, so this polls for up to ten seconds; the
            // comparison below then reports whatever was reached.
            while (Geometry() != size && Time::realtimeSinceStartup() < deadline) {
                co_await NextFrame();
            }
            EXPECT_EQ(Geometry(), size) << "after press " << press;
            // The display may report the new size before the game has taken it up, so one more
            // frame passes before the screen is read.
            co_await NextFrame();
            // With a screen 640 high, a window of 720 gives 1.125 and the full 900 gives 1.40625.
            // The shape below has a tolerance because the screen's width is rounded: 853 by 640 is
            // 1.3328 where 1024 by 768 is 1.3333.
            EXPECT_EQ(Screen::pixelDensity(), expected.y / Screen::size().y)
                << "after press " << press;
            // The picture takes the window's shape, whatever shape the game started in.
            EXPECT_NEAR(Screen::aspect(), expected.x / expected.y, 0.002)
                << "after press " << press;
            co_await Click(expected);
            EXPECT_EQ(clicks, 1) << "after press " << press;
        }
        hasFinished = true;
    }

    const VirtualDesktop desktop{1600, 900};
    int clicks = 0;
    bool hasFinished = false;
};

TEST_P(FullscreenTest, F11TogglesTheWholeDisplayWithThePictureAndThePointerOnIt) {
    const FullscreenCase given = GetParam();
    WindowHost window(world, {.title = "Sampler",
                              .width = int(given.windowed.x),
                              .height = int(given.windowed.y),
                              .fullscreen = given.startsFull});
    // Checked before the first key press, so that a wrong size at the start is not taken for a
    // fault of the toggle.
    EXPECT_EQ(Geometry(), given.startsFull
                              ? "1600x900"
                              : fmt::format("{:.0f}x{:.0f}", given.windowed.x, given.windowed.y));

    Component& director = *sampler->transform();
    const TaskHandle play = director.StartTask(PressF11FourTimes(given));
    director.CallRepeating("quit", 0, 0.1f, [&] {
        if (!play.isRunning()) world.RequestQuit();
    });
    window.Run();
    EXPECT_TRUE(hasFinished);
}

// Both starting modes are tried with two shapes. 1280 by 720 has the shape of the display, while
// from 1024 by 768 the picture has to change its shape with each press.
INSTANTIATE_TEST_SUITE_P(Desktop, FullscreenTest,
                         testing::Values(FullscreenCase{"Windowed", {1280, 720}, false},
                                         FullscreenCase{"Full", {1280, 720}, true},
                                         FullscreenCase{"WindowedFrom4x3", {1024, 768}, false},
                                         FullscreenCase{"FullFrom4x3", {1024, 768}, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gorath
