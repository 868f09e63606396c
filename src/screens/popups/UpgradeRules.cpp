/*
 * Starts at the tier now held and stops before the maximum: with 2 held and a maximum of 4, the
 * prices of tiers 2 and 3 are looked at.
 */
#include "screens/popups/UpgradeRules.h"

#include <algorithm>

#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/EnumProperties.h"
#include "service/model/LocalPlayer.h"

namespace gorath::UpgradeRules {

bool CanAffordAnUpgrade(const LocalPlayer& player, UpgradeablesConstants kind) {
    if (!player.TutorialCompleted) return false;
    const auto& prices = GorathExtensions::Properties(kind).prices;
    const int maximum = player.MaximumUpgradeValues.at(kind);
    for (int tier = player.CurrentUpgradeValues.at(kind); tier < maximum; ++tier) {
        if (!prices.contains(tier)) continue;
        for (const auto& [currency, price] : prices.at(tier)) {
            // One covered currency is enough, and a later tier counts even when the next one is
            // too dear.
            if (player.currency.at(currency) >= price) return true;
        }
    }
    return false;
}

}  // namespace gorath::UpgradeRules
