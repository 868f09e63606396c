/*
 * Adds up the branches of all sources, or merges another set in source by source without mixing
 * sources.
 */
#include "service/rewards/Rewards.h"

namespace gorath {

RewardBranch Rewards::TotalRewards() const {
    RewardBranch total;
    for (const auto& [source, branch] : rewardz) total += branch;
    return total;
}

Rewards& Rewards::operator+=(const Rewards& other) {
    for (auto& [source, branch] : rewardz) branch += other[source];
    return *this;
}

}  // namespace gorath
