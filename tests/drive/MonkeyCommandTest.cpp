#include <gtest/gtest.h>

#include "drive/Command.h"

namespace gorath::drive {
namespace {

TEST(MonkeyCommand, TravelsFromTheLaunchIntoTheMenusWithoutErrors) {
    const Json report = drive::Run("monkey", {{{"--seed", "3"}, {"--minutes", "0.5"}}});
    EXPECT_EQ(report.At("errors"), 0) << report.ToString();
    EXPECT_EQ(report.At("stuck"), 0) << report.ToString();
    EXPECT_GT(report.At("actions").AsInteger(), 20);
    // The load screen and at least one screen or popup of the way in or the menus.
    EXPECT_GE(report.At("screens").AsInteger(), 2) << report.ToString();
    EXPECT_EQ(report.At("screenNames").AsArray().size(), report.At("screens").AsInteger());
}

TEST(MonkeyCommand, CountsAScreenThatStandsStillPastItsPatienceAsStuck) {
    // The load screen alone stands for longer than this.
    const Json report = drive::Run(
        "monkey", {{{"--minutes", "0.1"}, {"--patience", "0.5"}, {"--fail-share", "0"}}});
    EXPECT_GT(report.At("stuck").AsInteger(), 0) << report.ToString();
}

}  // namespace
}  // namespace gorath::drive
