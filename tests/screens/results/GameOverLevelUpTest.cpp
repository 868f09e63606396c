/*
 * Follows the celebration that interrupts the results once a match has reached a level, first page
 * by page with every tap made by hand, then for the number on its badge. Both tests set the
 * service's experience before Open plays the match, because the level has to be crossed by what
 * that match pays. When done with the celebration they hand over to RunToEnd, which taps through
 * whatever still stands in the way.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets/Label.h"
#include "screens/results/ResultsTest.h"

namespace gorath {
namespace {

TEST_F(ResultsTest, AReachedLevelIsCelebratedPageByPageBeforeTheSequenceGoesOn) {
    StartWithExperience(200);
    Open(Outcome::Win);
    const RewardItems& levelRewards = model().Rewards[RewardsListType::LevelUp].RewardList;
    ASSERT_FALSE(levelRewards.empty()) << "the match should have reached a level";
    // One page more than there are rewards with a positive amount: two such rewards make 3 pages,
    // numbered 0 to 2.
    const auto pages = static_cast<std::size_t>(
        1 + std::ranges::count_if(levelRewards, [](const auto& item) { return item->Amount > 0; }));

    // StepUntil tests its condition before it taps, so the celebration is found with its first
    // page untouched.
    ASSERT_TRUE(StepUntil([] { return Celebration() != nullptr; }, 30));
    const Ref<MysteryBoxCelebration> celebration = Celebration();
    // The level's badge comes first, then what the level brings.
    EXPECT_EQ(celebration->page(), 0u);
    const auto waitForTap = [&] {
        for (int frame = 0; frame < 600 && !celebration->waitingForTap(); ++frame) Step();
        return celebration->waitingForTap();
    };
    ASSERT_TRUE(waitForTap());
    EXPECT_FALSE(celebration->currentLayout->valueLabel->text.empty());
    StepSeconds(2);
    EXPECT_EQ(celebration->page(), 0u) << "the celebration waits for the player";
    EXPECT_FALSE(screen->HasClickHandler(Handler::Continue));

    for (std::size_t page = 1; page < pages; ++page) {
        host.Tap(ScreenPointOf(*celebration->blocker).value());
        ASSERT_TRUE(waitForTap());
        EXPECT_EQ(celebration->page(), page);
    }
    host.Tap(ScreenPointOf(*celebration->blocker).value());
    for (int frame = 0; frame < 600 && celebration->gameObject()->activeSelf(); ++frame) Step();
    EXPECT_FALSE(celebration->gameObject()->activeSelf()) << "the last tap hides it";
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(Celebration());
}

// The count that reaches the last normal level celebrates that level by its number; the levels
// past it are the paragon badge's, which comes only with the paragon step after it.
TEST_F(ResultsTest, ReachingTheLastNormalLevelCelebratesItsNumber) {
    // Starts 20 short of the last threshold, so the match must pay at least 20 experience.
    StartWithExperience(design().Levels.back().experienceNeeded - 20);
    Open(Outcome::Win);
    ASSERT_FALSE(model().Rewards[RewardsListType::LevelUp].RewardList.empty());

    ASSERT_TRUE(StepUntil([] { return Celebration() != nullptr; }, 30));
    const Ref<MysteryBoxCelebration> celebration = Celebration();
    for (int frame = 0; frame < 600 && !celebration->waitingForTap(); ++frame) Step();
    ASSERT_TRUE(celebration->currentLayout);
    const auto* badge = dynamic_cast<const LevelUpRewardItem*>(
        celebration->currentLayout->rwd.RewardWrapper.rewardItem.get());
    ASSERT_TRUE(badge) << "the level's badge comes first";
    // The stored level is one below the number shown: a last entry of 9 expects 10 on the badge.
    EXPECT_EQ(badge->Amount, design().Levels.back().level + 1);
    ASSERT_TRUE(RunToEnd());
}

}  // namespace
}  // namespace gorath
