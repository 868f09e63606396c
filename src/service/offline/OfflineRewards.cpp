// Experience, levels, boxes, and the crediting of every kind of reward.
#include <algorithm>
#include <iterator>
#include <optional>

#include "gamedata/GameData.h"
#include "service/offline/OfflineRules.h"
#include "service/rewards/RewardKind.h"

namespace gorath {
namespace {

using dto::Common::RewardType;

dto::Common::Reward& EntryOf(std::vector<dto::Common::Reward>& rewards, RewardType type) {
    const auto found = std::ranges::find(rewards, type, &dto::Common::Reward::RewardType);
    return found != rewards.end() ? *found : rewards.emplace_back(dto::Common::Reward{type});
}

}  // namespace

// Less experience than the first row asks for is still the first level.
OfflineRules::LevelUp OfflineRules::GetLevelFromXp(int xp) const {
    const std::vector<LevelUpData>& track = meta().LevelsContent.levelUps;
    LevelUp reached;
    for (int row = 0; row < std::ssize(track) && track[row].experienceNeeded <= xp; ++row)
        reached = {row, track[row].experienceNeeded};
    return reached;
}

std::vector<dto::Common::Reward> OfflineRules::AddExperience(int amount) {
    const auto& track = meta().LevelsContent.levelUps;
    const auto& paragons = meta().LevelsContent.paragons;
    const int before = player.Experience;
    const int maximum = track.empty() ? 0 : track.back().experienceNeeded;
    const int overflow = std::max(before + amount - maximum, 0);

    // Raised before the level rows are credited, where the rule credits them first: a row that pays
    // experience would otherwise start from the old total and credit the same rows again.
    player.Experience += amount - overflow;
    const int reached = GetLevelFromXp(player.Experience).Level;
    for (int row = GetLevelFromXp(before).Level + 1; row <= reached; ++row) {
        AddRewards(player.Rewards.LevelUp, track[row].rewards);
    }
    if (overflow == 0) return {{RewardType::Experience, amount}};

    const int perLevel = paragons.experienceNeeded;
    if (perLevel <= 0) throw std::domain_error("A paragon level must take some experience");
    RewardItems paragonRewards;
    for (int n = (player.ParagonExperience % perLevel + overflow) / perLevel; n > 0; --n) {
        paragonRewards.insert(paragonRewards.end(), paragons.rewards.begin(),
                              paragons.rewards.end());
    }
    player.ParagonExperience += overflow;
    AddRewards(player.Rewards.LevelUp, paragonRewards);

    std::vector<dto::Common::Reward> added;
    if (before < maximum) added.push_back({RewardType::Experience, maximum - before});
    added.push_back({RewardType::ParagonExperience, overflow});
    return added;
}

void OfflineRules::AddRewards(Containers& containers, const RewardItems& items) {
    AddRewards(containers, GameData::ConvertRewardsToServerSettings(items));
}

// The containers are assembled apart and only this call's empty ones are left out: a level-up
// credited on the way adds to the same list, and sweeping the whole list meanwhile would drop a
// container still being filled, with the rewards recorded in it. Such a level-up therefore comes
// before the container that it was credited from.
void OfflineRules::AddRewards(Containers& containers, const std::vector<RewardData>& rewards) {
    std::list<dto::Common::RewardContainer> assembled;
    Assemble(assembled, "", rewards);
    for (dto::Common::RewardContainer& container : assembled) {
        const bool isBox = !container.MysteryBoxId.empty();
        if (isBox || !container.Rewards.empty()) containers.push_back(std::move(container));
    }
}

void OfflineRules::Assemble(std::list<dto::Common::RewardContainer>& containers,
                            const std::string& boxId, const std::vector<RewardData>& rewards) {
    std::vector<dto::Common::Reward>& recorded =
        containers.emplace_back(dto::Common::RewardContainer{.MysteryBoxId = boxId}).Rewards;
    for (const RewardData& reward : rewards) {
        if (reward.type == RewardType::MysteryBox) {
            const auto& box = FindOrDrawBox(reward.AncientBoxId);
            Assemble(containers, box.ID, DrawContents(box));
        } else {
            std::ranges::move(Credit(reward), std::back_inserter(recorded));
        }
    }
}

std::vector<dto::Common::Reward> OfflineRules::Credit(const RewardData& reward) {
    const int amount = reward.amount;
    dto::Common::Reward record{reward.type, amount};
    switch (reward.type) {
        case RewardType::Experience: return AddExperience(amount);
        case RewardType::BattlePoint:
            player.BattlePoints += amount;
            GenerateTournament();
            break;
        case RewardType::AncientUnitToken: {
            const int named = reward.AncientId.value_or(-1);
            record.AncientUnitId =
                named >= 0 ? named : Draw(meta().ancientProperties.ancientProperties).first;
            player.AncientUnits.at(*record.AncientUnitId).AncientTokens += amount;
            break;
        }
        default: {
            // The rest add to one of the player's numbers, as their kind's row says.
            const RewardWireKind* kind = RewardWireKindOf(reward.type);
            if (!kind || !kind->credit) return {};
            kind->credit(player, amount);
        }
    }
    return {record};
}

const AncientBoxes::AncientBoxSettings& OfflineRules::FindOrDrawBox(const std::string& boxId) {
    const auto& boxes = meta().AncientBoxesSettings.settings;
    const auto found = std::ranges::find(boxes, boxId, &AncientBoxes::AncientBoxSettings::ID);
    return found != boxes.end() ? *found : Draw(boxes);
}

// Only the online service heeds the weights.
std::vector<RewardData> OfflineRules::DrawContents(const AncientBoxes::AncientBoxSettings& box) {
    if (box.Categories.empty()) return {};
    const auto& bundles = Draw(box.Categories).Bundles;
    if (bundles.empty()) return {};

    std::vector<RewardData> contents;
    for (const AncientBoxes::AncientBoxReward& reward : Draw(bundles).Rewards) {
        if (reward.MaximumAmount < reward.MinimumAmount) continue;
        contents.push_back(GameData::ConvertRewardToServerSettings(*reward.item));
        contents.back().amount = random.Range(reward.MinimumAmount, reward.MaximumAmount);
    }
    return contents;
}

void OfflineRules::AddRewardsCore(const std::vector<dto::Common::Reward>& rewards) {
    std::vector<dto::Common::RewardContainer>& containers = player.Rewards.CoreGame;
    // By position, as crediting may add to the lists.
    std::optional<std::size_t> current;
    const auto open = [&](std::string boxId) {
        current = containers.size();
        containers.push_back({.MysteryBoxId = std::move(boxId)});
    };
    const auto into = [&]() -> std::vector<dto::Common::Reward>& {
        return containers.at(*current).Rewards;
    };
    for (const dto::Common::Reward& reward : rewards) {
        // A box starts a container of its own; anything else needs one to go into.
        if (reward.RewardType == RewardType::MysteryBox) {
            open(reward.MysteryBoxId);
        } else if (!current) {
            open("");
        }
        const int withBonus = reward.RewardAmount + reward.BonusRewardAmount;
        switch (reward.RewardType) {
            case RewardType::Experience: {
                // Either part may spill over into paragon experience. The two parts are merged by
                // type within this reward only, so a second experience reward is a row of its own.
                std::vector<dto::Common::Reward> merged;
                for (const auto part : {&dto::Common::Reward::RewardAmount,
                                        &dto::Common::Reward::BonusRewardAmount}) {
                    for (const dto::Common::Reward& added : AddExperience(reward.*part)) {
                        EntryOf(merged, added.RewardType).*part = added.RewardAmount;
                    }
                }
                std::ranges::move(merged, std::back_inserter(into()));
                continue;
            }
            case RewardType::BattlePoint:
                player.BattlePoints += withBonus;
                GenerateTournament();
                break;
            case RewardType::RatingPoints:
                player.Rating += withBonus;
                RefreshLeaderBoards();
                GenerateTournament();
                break;
            default: {
                // The rest, gold and tokens among them, as their kind's row credits them; a kind
                // whose row credits nothing (a box, which opened its container above) is not kept.
                const RewardWireKind* kind = RewardWireKindOf(reward.RewardType);
                if (!kind || !kind->credit) continue;
                kind->credit(player, reward.RewardAmount);
            }
        }
        into().push_back(reward);
    }
}

}  // namespace gorath
