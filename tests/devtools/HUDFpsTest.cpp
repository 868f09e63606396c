/*
 * Feeds a frame counter steps of fixed length and checks its label during play and after the game
 * ends.
 */
#include "devtools/battle/HUDFps.h"

#include <gmock/gmock.h>

#include "battle/match/results/GameResults.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/canvas/Text.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using HUDFpsTest = WorldTest;

TEST_F(HUDFpsTest, ShowsEachIntervalAndThenTheLowest) {
    const Ref<HUDFps> counter = Spawn<HUDFps>();
    counter->logFPSData = true;
    Step(64, 1.0 / 32);
    const Ref<Text> label = counter->GetComponent<Text>();
    EXPECT_EQ(label->text, "");
    Step(64, 1.0 / 32);
    EXPECT_EQ(label->text, "32.00 FPS");
    Step(128, 1.0 / 64);
    EXPECT_EQ(label->text, "64.00 FPS");

    InGameEvents::TriggerGameOver({});
    // Each interval lasts two seconds. These frames run at 16 per second, so a minimum of 32 shows
    // that they no longer count.
    Step(64, 1.0 / 16);
    EXPECT_THAT(label->text, testing::MatchesRegex("AVG: 4[0-9][.0-9]*\n MIN: 32"));
}

}  // namespace
}  // namespace gorath
