#include <gtest/gtest.h>

#include "drive/Command.h"

namespace gorath {
namespace {

Json PlayShortMatches(const char* seed, const char* count) {
    return drive::Run("match", {{{"--seed", seed}, {"--count", count}, {"--health", "12"}}});
}

TEST(MatchCommand, EveryHeroPlaysToTheEndWithoutAnError) {
    const Json report = PlayShortMatches("1", "5");
    EXPECT_EQ(report.At("finished").AsInteger(), 5);
    EXPECT_EQ(report.At("errors").AsInteger(), 0);
    EXPECT_EQ(report.At("winRateByHero").AsObject().size(), 5u);
}

TEST(MatchCommand, TheSeedDecidesEveryCall) {
    const std::string digest = PlayShortMatches("2", "1").At("digest").AsText();
    EXPECT_EQ(PlayShortMatches("2", "1").At("digest").AsText(), digest);
    EXPECT_NE(PlayShortMatches("3", "1").At("digest").AsText(), digest);
}

}  // namespace

}  // namespace gorath
