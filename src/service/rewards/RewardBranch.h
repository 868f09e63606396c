#pragma once

#include "base/OrderedMap.h"
#include "gamedata/meta/MetaConstants.h"
#include "gamedata/units/AncientUnit.h"
#include "service/rewards/RewardItem.h"
#include "service/rewards/RewardItemKinds.h"

#include <memory>

namespace gorath {

struct LocalPlayer;

/// The pending rewards of one source: every item in order, and running totals by kind.
struct RewardBranch {
    static RewardBranch Create(const RewardItems& items);
    /// A branch that describes all that the player holds.
    static RewardBranch CreateFromPlayer(const LocalPlayer& player);

    void Add(std::shared_ptr<RewardItem> item);
    /// Adds the other's totals and items. The skills and heroes of the totals stay as they are.
    RewardBranch& operator+=(const RewardBranch& other);

    OrderedMap<ExperienceType, XPRewardItem> XPRewardItems =
        EntryPerKind<XPRewardItem>(allExperienceTypes);
    gorath::BattlePointRewardItem BattlePointRewardItem;
    gorath::MMRRewardItem MMRRewardItem;
    OrderedMap<std::shared_ptr<AncientUnit>, int> AncientunitTokenRewardItems;
    OrderedMap<GameCurrencyConstants, int> CurrencyRewardItems = EntryPerKind<int>(allCurrencies);
    gorath::SkillRewardItem SkillRewardItem;
    OrderedMap<ConsumableConstants, ConsumableRewardItem> ConsumableRewarditems =
        EntryPerKind<ConsumableRewardItem>(allConsumables);
    OrderedMap<UpgradeablesConstants, UpgradeRewardItem> UpgradeRewardItems =
        EntryPerKind<UpgradeRewardItem>(allUpgradeables);
    RewardItems RewardList;
};

/// Apply a branch's totals to the player's numbers, or take them away. Ancient tokens are not among
/// those, and the caller works out the level numbers anew.
LocalPlayer& operator+=(LocalPlayer& player, const RewardBranch& branch);
LocalPlayer& operator-=(LocalPlayer& player, const RewardBranch& branch);

}  // namespace gorath
