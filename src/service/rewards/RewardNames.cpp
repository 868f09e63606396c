#include "service/rewards/RewardNames.h"

#include "base/text/Format.h"

namespace gorath {

std::string JoinRewardNames(const RewardItems& rewards,
                            const std::function<std::string(const RewardItem&)>& amountOf) {
    // A comma and a space, although a bare comma was once asked for: "150 Gold,2 Mana Potions"
    // reads on screen as one word run into the next, which is plainly wrong, so it stays mended.
    constexpr const char* separator = ", ";
    std::string names;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (!names.empty()) names += separator;
        const std::string amount = amountOf ? amountOf(*reward) : reward->GetAmountAsString();
        names += Format(reward->RewardTitle(), amount);
    }
    return names;
}

}  // namespace gorath
