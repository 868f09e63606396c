/*
 * Checks how experience turns into levels and progress bars on a small level table. Each test
 * builds the table with Track, turns two experience totals into a PlayerLevels, and reads that
 * back through GameData's queries. GenerateLevelUpProgressSequences also moves the PlayerLevels it
 * is given forward, so the later checks read the state the payout left behind.
 */
#include <gtest/gtest.h>

#include <limits>

#include "gamedata/GameData.h"

namespace gorath {
namespace {

GameData Track(int paragonStep = 500) {
    GameData model;
    model.Levels = {{1, 0}, {2, 100}, {3, 300}};
    model.Paragons->experienceNeeded = paragonStep;
    return model;
}

TEST(LevelProgressionTest, PlacesExperienceOnTheRightTrack) {
    constexpr int paragon = LevelUpData::paragonLevel;
    // At 150 the bar is (150 - 100) / (300 - 100) = 0.25, and the 900 paragon experience has no
    // effect because level 3 is not reached. From 300 on the paragon track counts: 1200 holds two
    // whole steps of 500, so the bounds are 1000 and 1500 and the bar is 200 / 500 = 0.4.
    const struct {
        int normalXp, paragonXp, level, lower, upper;
        float progress;
    } cases[] = {
        {99, 0, 1, 0, 100, 0.99f},
        {100, 0, 2, 100, 300, 0},
        {150, 900, 2, 100, 300, 0.25f},
        {300, 0, paragon, 0, 500, 0},
        {300, 1200, paragon, 1000, 1500, 0.4f},
    };
    const GameData model = Track();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.normalXp);
        const PlayerLevels levels = model.GetLevelsFromXp(expected.normalXp, expected.paragonXp);
        EXPECT_EQ(model.GetCurrentLevel(levels).level, expected.level);
        EXPECT_EQ(model.GetLowerBoundLevel(levels).experienceNeeded, expected.lower);
        EXPECT_EQ(model.GetUpperBoundLevel(levels).experienceNeeded, expected.upper);
        EXPECT_FLOAT_EQ(model.GetCurrentlevelProgress(levels), expected.progress);
    }
}

TEST(LevelProgressionTest, PayoutsRunOnFromTheLastLevelIntoParagonLevels) {
    const GameData model = Track();
    PlayerLevels levels = model.GetLevelsFromXp(150, 0);
    // Payouts of 0 and -5 yield no bar. The 200 lifts 150 to 350, filling the normal bar and
    // leaving 50 of 500, hence 1.1; the 1000 then runs from 50 to 1050, hence 2.1.
    const auto bars = model.GenerateLevelUpProgressSequences(levels, {0, 200, -5, 1000});
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_FLOAT_EQ(bars[0].x, 0.25f);
    EXPECT_FLOAT_EQ(bars[0].y, 1.1f);
    EXPECT_FLOAT_EQ(bars[1].x, 0.1f);
    EXPECT_FLOAT_EQ(bars[1].y, 2.1f);
    EXPECT_EQ(levels.at(ExperienceType::Normal).level, 3);
    EXPECT_EQ(levels.at(ExperienceType::Paragon).experienceNeeded, 1050);
}

TEST(LevelProgressionTest, AParagonStepOfNothingStopsThePayout) {
    for (const int step : {0, -1, -500}) {
        const GameData model = Track(step);
        PlayerLevels levels = model.GetLevelsFromXp(150, 70);
        // With no usable step the first bar ends at exactly 1 and the next stays at zero, so
        // nothing is divided by the step.
        EXPECT_EQ(model.GenerateLevelUpProgressSequences(levels, {400, 10}),
                  (std::vector<Vector2>{{0.25f, 1}, {0, 0}}));
        EXPECT_EQ(model.GetCurrentlevelProgress(levels), 0);
    }
}

TEST(LevelProgressionTest, ExperienceStopsAtTheLargestNumber) {
    constexpr int most = std::numeric_limits<int>::max();
    const GameData model = Track();
    // Normal experience of 300 completes the table, so the payout lands on the paragon total, just
    // 10 short of the limit.
    PlayerLevels levels = model.GetLevelsFromXp(300, most - 10);
    model.GenerateLevelUpProgressSequences(levels, {1000});
    EXPECT_EQ(model.GetCurrentLevel(levels).experienceNeeded, most);
}

}  // namespace
}  // namespace gorath
