/*
 * Plays short matches between two processes through a relay and checks the report's counts, first
 * over a poor link and then with one process killed on purpose.
 */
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

TEST(OnlineCommand, AKilledPeerIsReplacedAndAKilledRelayEndsBothSides) {
    // The loop below unpacks these fields by position, so reordering them would silently swap the
    // expected counts.
    struct Case {
        const char* mishap;
        int finished, tookOver, disconnected;
    };
    // The command also logs an error for a match that did not end as its mishap should.
    for (const auto& [mishap, finished, tookOver, disconnected] :
         {Case{"kill-guest", 1, 1, 0}, Case{"kill-relay", 0, 0, 2}}) {
        const Json report =
            drive::Run("online", {{{"--health", "10"}, {"--seed", "3"}, {"--mishap", mishap}}});
        EXPECT_EQ(report.At("finished").AsInteger(), finished) << mishap;
        EXPECT_EQ(report.At("tookOver").AsInteger(), tookOver) << mishap;
        EXPECT_EQ(report.At("disconnected").AsInteger(), disconnected) << mishap;
        EXPECT_EQ(report.At("droppedCalls").AsInteger(), 0) << mishap;
    }
}

}  // namespace
}  // namespace gorath::drive
