#include <gtest/gtest.h>

#include "drive/Command.h"

namespace gorath::drive {
namespace {

TEST(OnlineCommand, TwoProcessesAgreeOnAShortMatchOverABadLink) {
    const Json report =
        drive::Run("online", {{{"--health", "4"}, {"--delay", "50"}, {"--loss", "2"}}});
    EXPECT_EQ(report.At("agreed").AsInteger(), 1);
    EXPECT_EQ(report.At("droppedCalls").AsInteger(), 0);
    EXPECT_EQ(report.At("errors").AsInteger(), 0);
}

}  // namespace
}  // namespace gorath::drive
