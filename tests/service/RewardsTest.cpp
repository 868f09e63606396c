/*
 * Checks the arithmetic of rewards without a service: summing the branches of several sources,
 * applying a branch to a player and taking it back, and merging an old model into a new one. The
 * tests share reward items between branches on purpose, because a sum that wrote into an item
 * would spoil the other branches that hold it.
 */
#include "service/rewards/Rewards.h"

#include <gmock/gmock.h>

#include "service/model/LocalPlayer.h"

namespace gorath {
namespace {

using std::make_shared;
using testing::ElementsAre;
using enum RewardsListType;
constexpr auto gold = GameCurrencyConstants::Gold;

TEST(RewardsTest, TotalsSumTheSourcesInOrderAndLeaveThemAlone) {
    const auto price = make_shared<CurrencyRewardItem>(gold, -300);
    const auto prize = make_shared<CurrencyRewardItem>(gold, 50);
    const auto tokens = make_shared<AncientTokenRewardItem>(4);
    Rewards rewards;
    rewards[Battle] = RewardBranch::Create({prize, tokens});
    rewards[Misc] = RewardBranch::Create({price, tokens});

    // The result is dropped on purpose: a first total that left its sums behind would make the
    // second one too large.
    rewards.TotalRewards();
    const RewardBranch total = rewards.TotalRewards();
    // 50 - 300 gives -250. The same token item is in both branches and counts twice, 4 + 4 = 8,
    // while its own Amount must stay 4.
    EXPECT_EQ(total.CurrencyRewardItems.at(gold), -250);
    EXPECT_EQ(total.AncientunitTokenRewardItems.at(tokens->ancientUnit), 8);
    // Misc comes before Battle, although Battle was filled first.
    EXPECT_THAT(total.RewardList, ElementsAre(price, tokens, prize, tokens));
    EXPECT_EQ(tokens->Amount, 4);
}

TEST(RewardsTest, ABranchAppliedToAPlayerCanBeTakenBack) {
    const RewardBranch branch = RewardBranch::Create({
        make_shared<CurrencyRewardItem>(gold, 50),
        make_shared<BattlePointRewardItem>(10, 5),
        make_shared<XPRewardItem>(ExperienceType::Paragon, 70),
        make_shared<UpgradeRewardItem>(UpgradeablesConstants::Mana, 1),
        make_shared<ConsumableRewardItem>(ConsumableConstants::PowerCharge, 3),
        make_shared<SkillRewardItem>(2),
        make_shared<MMRRewardItem>(-12),
    });
    LocalPlayer player;
    const auto numbers = [&] {
        return std::vector{player.currency.at(gold),
                           player.Tournament.you->BattlePoints,
                           player.levels.at(ExperienceType::Paragon).experienceNeeded,
                           player.MaximumUpgradeValues.at(UpgradeablesConstants::Mana),
                           player.CurrentUpgradeValues.at(UpgradeablesConstants::Mana),
                           player.Consumables.at(ConsumableConstants::PowerCharge),
                           player.SkillUnlockedSoFar,
                           player.MatchmakingRating};
    };
    player += branch;
    // The two battle point figures add up to 15. The upgrade raises the maximum from 0 to 1 and
    // leaves the current value at 0, since unlocking a level does not use it.
    EXPECT_THAT(numbers(), ElementsAre(50, 15, 70, 1, 0, 3, 2, -12));
    EXPECT_EQ(RewardBranch::CreateFromPlayer(player).BattlePointRewardItem.Amount, 15);
    player -= branch;
    EXPECT_THAT(numbers(), testing::Each(0));
}

TEST(RewardsTest, ANewModelTakesOverOnlyWhatTheServiceDoesNotKnow) {
    LocalPlayer old, fresh;
    old.Rewards[Battle].Add(make_shared<CurrencyRewardItem>(gold, 5));
    old.TipsSeen = {"a"};
    old.LostStreak = 3;
    old.currency[gold] = 999;
    fresh.Rewards[Battle].Add(make_shared<CurrencyRewardItem>(gold, 2));
    fresh.TipsSeen = {"b"};

    // The sum is written into the left operand and returned by reference, so the order of the
    // operands matters: the fresh model must stand on the left.
    EXPECT_EQ(&(fresh + old), &fresh);
    EXPECT_EQ(fresh.Rewards[Battle].CurrencyRewardItems.at(gold), 7);
    EXPECT_EQ(old.Rewards[Battle].CurrencyRewardItems.at(gold), 5) << "the second is left alone";
    EXPECT_THAT(fresh.TipsSeen, ElementsAre("a", "b"));
    EXPECT_EQ(fresh.LostStreak, 3);
    // The old 999 is not carried over, because the wallet comes from the service. Pending rewards,
    // seen tips and the lost streak are.
    EXPECT_EQ(fresh.currency.at(gold), 0);
}

}  // namespace
}  // namespace gorath
