/*
 * Sends pause, focus and quit notices through the test world and records the resulting signals in
 * order.
 */
#include "foundation/flow/ApplicationState.h"

#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using ApplicationStateTest = WorldTest;

TEST_F(ApplicationStateTest, FollowsTheHostUntilItQuits) {
    std::string trace;
    // Writes 'P' only if the state has already changed when the signal is raised.
    ApplicationState::paused().Connect([&] { trace += ApplicationState::isPaused() ? 'P' : '?'; });
    ApplicationState::resumed().Connect([&] { trace += 'R'; });
    ApplicationState::unfocused().Connect([&] { trace += 'U'; });
    ApplicationState::quit().Connect([&] { trace += 'Q'; });
    EXPECT_TRUE(ApplicationState::hasFocus());

    world.NotifyPause(true);
    world.NotifyPause(false);
    world.NotifyFocus(false);
    world.NotifyQuit();
    EXPECT_EQ(trace, "PRUQ");
    // The quit signal alone does not set the flag; destroying the instance does.
    EXPECT_FALSE(ApplicationState::isQuitting());
    DestroyImmediate(ApplicationState::instance());
    EXPECT_TRUE(ApplicationState::isQuitting());
}

}  // namespace
}  // namespace gorath
