#include <gtest/gtest.h>

#include "drive/Command.h"

namespace gorath::drive {
namespace {

TEST(RoadCommand, ReportsEveryRoundAsFinishedOrStuck) {
    const Json report = drive::Run("road", {{{"--rounds", "2"}, {"--patience", "2"}}});
    EXPECT_EQ(report.At("rounds"), 2);
    EXPECT_EQ(report.At("finished").AsInteger() + report.At("stuck").AsInteger(), 2)
        << "a stuck round ends the road";
    EXPECT_EQ(report.At("errors"), 0);
    EXPECT_GT(report.At("rssMiB").AsNumber(), 0);
}

TEST(RoadCommand, LeadsFromTheLaunchThroughTheMenuAndAMatchToTheResults) {
    const Json report =
        drive::Run("road", {{{"--rounds", "1"}, {"--patience", "12"}, {"--match-seconds", "5"}}});
    const std::string furthest = report.At("furthest").AsText();
    EXPECT_TRUE(furthest == "results" || furthest == "backOnMenu") << report.ToString();
}

TEST(RoadCommand, FollowsTheHintsThatTheLevelsOfWonMatchesBring) {
    // Quick wins bring new levels, whose hints shade the menu until the skill tree and the hero
    // selection they point at have been visited.
    const Json report = drive::Run("road", {{{"--rounds", "5"}, {"--match-seconds", "5"}}});
    EXPECT_EQ(report.At("finished"), 5) << report.ToString();
}

}  // namespace
}  // namespace gorath::drive
