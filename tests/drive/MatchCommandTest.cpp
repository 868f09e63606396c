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

TEST(MatchCommand, TwentyWholeMatchesPlayWithoutAnError) {
    // At a new player's village health, so that the matches reach the crowded late battle that
    // the short ones above end before.
    for (const char* seed : {"90417", "7", "11", "23"}) {
        const Json report = drive::Run("match", {{{"--seed", seed}, {"--count", "5"}}});
        EXPECT_EQ(report.At("finished").AsInteger(), 5) << seed;
        EXPECT_EQ(report.At("errors").AsInteger(), 0) << seed;
    }
}

TEST(MatchCommand, TheSeedDecidesEveryCall) {
    const std::string digest = PlayShortMatches("2", "1").At("digest").AsText();
    EXPECT_EQ(PlayShortMatches("2", "1").At("digest").AsText(), digest);
    EXPECT_NE(PlayShortMatches("3", "1").At("digest").AsText(), digest);
}

TEST(MatchCommand, ANewcomerPlaysOnlyCardsThroughTheMatchesThatANewPlayerMeets) {
    // Two careers, of two matches and of one.
    const Json report = drive::Run(
        "match",
        {{{"--policy", "newcomer"}, {"--count", "3"}, {"--career", "2"}, {"--health", "12"}}});
    EXPECT_EQ(report.At("errors").AsInteger(), 0);
    EXPECT_EQ(report.At("finished").AsInteger(), 3);
    EXPECT_GT(report.At("cardsPlayed").AsInteger(), 0);
    EXPECT_EQ(report.At("chargesUsed").AsInteger(), 0);

    const Json& byMatch = report.At("byMatch");
    EXPECT_EQ(byMatch.At("1").At("played").AsInteger(), 2);
    EXPECT_EQ(byMatch.At("2").At("played").AsInteger(), 1);
    // Each new player begins just past the tutorial, at the first level, where the computer
    // matches that follow it come first.
    EXPECT_EQ(report.At("matchesByKind").At("afterTutorial").AsInteger(), 3);
    EXPECT_GE(report.At("byLevel").At("1").At("played").AsInteger(), 2);
    EXPECT_NE(byMatch.At("1").At("difficulty").AsNumber(),
              byMatch.At("2").At("difficulty").AsNumber());
}

}  // namespace

}  // namespace gorath
