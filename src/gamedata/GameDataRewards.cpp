/*
 * Converts rewards between service replies, server settings and the game's own items. For a reply,
 * DecorateRewards lends the reply and the game data to one Decorator, which builds a branch for
 * each reward list; every item is made from its wire type and then filled according to its
 * concrete class. Reading a server setting uses the same item factory but looks nothing up in the
 * game data, and writing one goes back from the item's class to its wire type.
 */
#include "gamedata/GameData.h"

#include "gamedata/NearestEntry.h"
#include "gamedata/heroes/Gorath.h"
#include "gamedata/meta/AncientBoxProperty.h"
#include "gamedata/meta/MetaConstants.h"
#include "gamedata/meta/RewardData.h"
#include "service/records/PlayerResponse.h"
#include "service/records/Rewards.h"
#include "service/records/WireEnums.h"
#include "service/rewards/RewardBranch.h"
#include "service/rewards/RewardItem.h"
#include "service/rewards/RewardItemKinds.h"
#include "service/rewards/RewardKind.h"
#include "service/rewards/Rewards.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gorath {

namespace {

using dto::Common::RewardType;

/// Null for a value that names no kind.
std::shared_ptr<RewardItem> MakeItem(RewardType type) {
    const RewardWireKind* kind = RewardWireKindOf(type);
    return kind ? kind->make() : nullptr;
}

/// Turns the rewards of one reply into items.
class Decorator {
public:
    // Both arguments are kept by reference, so a Decorator must not outlive the game data or the
    // reply it was made for.
    Decorator(const GameData& gameData, const dto::Common::PlayerResponse& reply)
        : model(gameData), player(reply) {}

    // Within a container the box is added ahead of the rewards. A type that makes no item is
    // skipped and the rest still go in, so a branch can hold fewer items than the reply.
    RewardBranch Branch(const std::vector<dto::Common::RewardContainer>& containers) const {
        RewardBranch branch;
        for (const dto::Common::RewardContainer& container : containers) {
            if (!container.MysteryBoxId.empty()) branch.Add(Box(container.MysteryBoxId));
            for (const dto::Common::Reward& reward : container.Rewards) {
                // A box is shown through the container of its contents.
                if (reward.RewardType == RewardType::MysteryBox) continue;
                const std::shared_ptr<RewardItem> item = MakeItem(reward.RewardType);
                if (!item) continue;
                Fill(*item, reward);
                branch.Add(item);
            }
        }
        return branch;
    }

private:
    std::shared_ptr<RewardItem> Box(const std::string& boxID) const {
        auto box = std::make_shared<AncientBoxRewardItem>();
        box->AncientBoxId = boxID;
        // An id without a known property still yields an item; its property then stays as
        // constructed.
        if (const AncientBoxProperty* kind = model.FindBoxProperty(boxID)) box->property = *kind;
        return box;
    }

    void Fill(RewardItem& item, const dto::Common::Reward& reward) const {
        // Set before the class is examined, because the experience and token cases compute with
        // it.
        item.Amount = reward.RewardAmount;
        if (auto* experience = dynamic_cast<XPRewardItem*>(&item)) {
            // Amount becomes the total while bonusXps keeps the parts: a reward of 100 with a
            // bonus of 20 gives 120, split as {0, 100} and {1, 20}.
            experience->Amount += reward.BonusRewardAmount;
            experience->bonusXps = {{0, reward.RewardAmount}, {1, reward.BonusRewardAmount}};
        } else if (auto* points = dynamic_cast<BattlePointRewardItem*>(&item)) {
            points->Bonus = reward.BonusRewardAmount;
        } else if (auto* upgrade = dynamic_cast<UpgradeRewardItem*>(&item)) {
            const std::shared_ptr<Gorath> hero = model.FindGorath(player.GorathSelected);
            upgrade->gorathData = hero ? hero->gorathData : nullptr;
        } else if (auto* skill = dynamic_cast<SkillRewardItem*>(&item)) {
            // The count is turned into an index: 3 unlocked skills pick row 2. With 0 the index is
            // -1, which NearestEntry raises to row 0, and a count past the end gets the last row.
            const auto* row = NearestEntry(model.Skills, std::int64_t{player.SkillsUnlocked} - 1);
            if (row) skill->items = (*row)->skillPoints;
        } else if (auto* tokens = dynamic_cast<AncientTokenRewardItem*>(&item)) {
            FillTokens(*tokens, reward.AncientUnitId.value_or(-1));
        }
    }

    void FillTokens(AncientTokenRewardItem& tokens, int unitID) const {
        const auto owned = player.AncientUnits.contains(unitID) ? player.AncientUnits.at(unitID)
                                                                : dto::Common::AncientUnitData{};
        if (auto unit = model.FindAncientUnit(unitID)) tokens.ancientUnit = std::move(unit);
        // An upgrade level past the last step uses the last step, so with 3 steps level 5 reads
        // index 2. Only an empty list gives null, and MaxTokens is then 1.
        const auto* nextStep =
            NearestEntry(tokens.ancientUnit->metaData.upgrades, owned.UpgradeLevel);
        tokens.AncientId = unitID;
        tokens.MaxTokens = nextStep ? nextStep->AncientTokens : 1;
        // Takes the grant off the count in the reply: 50 tokens there and an Amount of 20 leave 30
        // old ones.
        tokens.OldTokens = owned.AncientTokens - tokens.Amount;
    }

    const GameData& model;
    const dto::Common::PlayerResponse& player;
};

}  // namespace

Rewards GameData::DecorateRewards(const dto::Common::PlayerResponse& player) const {
    const Decorator decorator(*this, player);
    const dto::Common::Rewards& granted = player.Rewards;
    Rewards rewards;
    rewards[RewardsListType::Battle] = decorator.Branch(granted.CoreGame);
    rewards[RewardsListType::LevelUp] = decorator.Branch(granted.LevelUp);
    rewards[RewardsListType::VideoAd] = decorator.Branch(granted.VideoAd);
    rewards[RewardsListType::Store] = decorator.Branch(granted.Store);
    rewards[RewardsListType::OneTimeClaimables] = decorator.Branch(granted.OneTimeClaimable);
    rewards[RewardsListType::TournamentRewards] = decorator.Branch(granted.Tournament);
    rewards[RewardsListType::DailyChallengeRewards] = decorator.Branch(granted.DailyChallenge);
    return rewards;
}

std::shared_ptr<RewardItem> GameData::ConvertRewardFromServerSettings(const RewardData& reward) {
    const std::shared_ptr<RewardItem> item = MakeItem(reward.type);
    if (!item) return std::make_shared<RewardItem>();
    // A box carries only its id over and returns before the amount is copied, so its Amount stays
    // as the factory made it.
    if (auto* box = dynamic_cast<AncientBoxRewardItem*>(item.get())) {
        box->AncientBoxId = reward.AncientBoxId;
        return item;
    }
    if (auto* tokens = dynamic_cast<AncientTokenRewardItem*>(item.get()))
        tokens->AncientId = reward.AncientId.value_or(-1);
    item->Amount = reward.amount;
    return item;
}

RewardData GameData::ConvertRewardToServerSettings(const RewardItem& item) {
    RewardData reward;
    reward.amount = item.Amount;
    if (const RewardKind* kind = RewardKindOf(item)) {
        for (const RewardWireKind& wire : kind->wire) {
            // There is no break, so if several wire kinds match the item, the last one decides the
            // type. With no match the type keeps its default.
            if (wire.matches(item)) reward.type = wire.type;
        }
    }
    if (const auto* box = dynamic_cast<const AncientBoxRewardItem*>(&item)) {
        reward.AncientBoxId = box->AncientBoxId;
    } else if (const auto* tokens = dynamic_cast<const AncientTokenRewardItem*>(&item)) {
        reward.AncientId = tokens->AncientId;
    }
    return reward;
}

std::vector<RewardData> GameData::ConvertRewardsToServerSettings(const RewardItems& items) {
    std::vector<RewardData> rewards;
    // Each pointer is followed unchecked, so the list must not hold a null.
    for (const auto& item : items) rewards.push_back(ConvertRewardToServerSettings(*item));
    return rewards;
}

}  // namespace gorath
