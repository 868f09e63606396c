/*
 * Collects reward items into a branch and moves a player's numbers by the branch's totals. Add is
 * the way in for single items: it finds the item's row through RewardKindOf, lets that row update
 * the totals, and keeps the item in RewardList. Create and CreateFromPlayer both go through it.
 * Merging two branches works on the totals directly, and applying a branch to a player reads only
 * the totals, never the list.
 */
#include "service/rewards/RewardBranch.h"

#include "service/model/LocalPlayer.h"
#include "service/rewards/RewardKind.h"

#include <utility>

namespace gorath {

namespace {

// Serves both player operators, with a sign of 1 or -1, so that subtracting a branch reverses
// exactly what adding it did to these sums.
LocalPlayer& Apply(LocalPlayer& player, const RewardBranch& branch, int sign) {
    for (const auto& [kind, amount] : branch.CurrencyRewardItems)
        player.currency[kind] += sign * amount;
    for (const auto& [kind, total] : branch.UpgradeRewardItems)
        player.MaximumUpgradeValues[kind] += sign * total.Amount;
    for (const auto& [kind, total] : branch.XPRewardItems)
        player.levels[kind].experienceNeeded += sign * total.Amount;
    for (const auto& [kind, total] : branch.ConsumableRewarditems)
        player.Consumables[kind] += sign * total.Amount;
    // Amount and Bonus are kept apart in the total and joined only here: an Amount of 30 with a
    // Bonus of 10 moves the player by 40 either way.
    player.BattlePoints +=
        sign * (branch.BattlePointRewardItem.Amount + branch.BattlePointRewardItem.Bonus);
    // Copies the new sum instead of adding the change again, so the player's own tournament entry
    // agrees with it afterwards. `you` must point at an entry by then.
    player.Tournament.you->BattlePoints = player.BattlePoints;
    player.SkillUnlockedSoFar += sign * branch.SkillRewardItem.Amount;
    player.MatchmakingRating += sign * branch.MMRRewardItem.Amount;
    return player;
}

}  // namespace

RewardBranch RewardBranch::Create(const RewardItems& items) {
    RewardBranch branch;
    for (const auto& item : items) branch.Add(item);
    return branch;
}

RewardBranch RewardBranch::CreateFromPlayer(const LocalPlayer& player) {
    RewardBranch branch;
    for (const auto& [kind, level] : player.levels)
        branch.Add(std::make_shared<XPRewardItem>(kind, level.experienceNeeded));
    // Within RewardBranch the bare name means the member, so the type needs its namespace.
    branch.Add(std::make_shared<gorath::BattlePointRewardItem>(player.BattlePoints));
    branch.Add(std::make_shared<gorath::MMRRewardItem>(player.MatchmakingRating));
    for (const auto& [kind, count] : player.Consumables)
        branch.Add(std::make_shared<ConsumableRewardItem>(kind, count));
    for (const auto& [kind, balance] : player.currency)
        branch.Add(std::make_shared<CurrencyRewardItem>(kind, balance));
    branch.Add(std::make_shared<gorath::SkillRewardItem>(player.SkillUnlockedSoFar));
    for (const auto& [kind, tier] : player.CurrentUpgradeValues)
        branch.Add(std::make_shared<UpgradeRewardItem>(kind, tier));
    for (const auto& [unit, selection] : player.AncientUnitSelections) {
        // Units without tokens give no item. The loops above have no such filter, so a balance of
        // 0 still gets one.
        if (selection.AncientTokens <= 0) continue;
        auto tokens = std::make_shared<AncientTokenRewardItem>(selection.AncientTokens);
        // Set before Add, because the token total is keyed by this pointer.
        tokens->ancientUnit = selection.unit;
        tokens->AncientId = selection.unit->unitData->ID;
        branch.Add(std::move(tokens));
    }
    return branch;
}

// A null item, a class without a row, or a row without addTo changes no total but still joins the
// list.
void RewardBranch::Add(std::shared_ptr<RewardItem> item) {
    const RewardKind* kind = item ? RewardKindOf(*item) : nullptr;
    if (kind && kind->addTo) kind->addTo(*this, *item);
    // The move comes last, since addTo reads the item through this pointer.
    RewardList.push_back(std::move(item));
}

// The list's items are appended without Add because the totals merged first already count them.
// Through Add, a single item of 50 gold would raise the total by 100.
RewardBranch& RewardBranch::operator+=(const RewardBranch& other) {
    for (const auto& [kind, total] : other.XPRewardItems) XPRewardItems[kind] += total;
    BattlePointRewardItem += other.BattlePointRewardItem;
    MMRRewardItem += other.MMRRewardItem;
    for (const auto& [kind, total] : other.CurrencyRewardItems) CurrencyRewardItems[kind] += total;
    for (const auto& [kind, total] : other.ConsumableRewarditems)
        ConsumableRewarditems[kind] += total;
    for (const auto& [kind, total] : other.UpgradeRewardItems) UpgradeRewardItems[kind] += total;
    SkillRewardItem += other.SkillRewardItem;
    for (const auto& [unit, tokens] : other.AncientunitTokenRewardItems)
        AncientunitTokenRewardItems[unit] += tokens;
    // Through a copy, because `other` may be this very branch.
    for (auto& item : RewardItems(other.RewardList)) RewardList.push_back(std::move(item));
    return *this;
}

LocalPlayer& operator+=(LocalPlayer& player, const RewardBranch& branch) {
    return Apply(player, branch, 1);
}

LocalPlayer& operator-=(LocalPlayer& player, const RewardBranch& branch) {
    return Apply(player, branch, -1);
}

}  // namespace gorath
