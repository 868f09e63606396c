#pragma once

#include <functional>
#include <string>

#include "service/rewards/RewardItem.h"

namespace gorath {

/// The rewards named on one line, each by its title with its amount: "150 Gold, 2 Mana Potions".
/// `amountOf` gives the amount to show; without it, each reward's own.
std::string JoinRewardNames(const RewardItems& rewards,
                            const std::function<std::string(const RewardItem&)>& amountOf = {});

}  // namespace gorath
