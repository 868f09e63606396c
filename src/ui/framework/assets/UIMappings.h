#pragma once

#include <memory>
#include <string_view>

#include "ui/framework/assets/RewardModel.h"

namespace gorath {

/// How each kind of reward is presented.
namespace UIMappings {

/// Empty for null, and for a kind that is never presented. The wrapper is
/// `MysteryBoxItem::Wrapper`.
RewardModel::Wrapper GetRewardItemWrapper(const std::shared_ptr<RewardItem>& rewardItem);

/// The name of the template of its model; empty when it has none.
std::string_view RewardModelPath(const RewardItem& rewardItem);

}  // namespace UIMappings

}  // namespace gorath
