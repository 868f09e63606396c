#pragma once

#include <string_view>

namespace gorath {

/// The share of players, in percent, that the remote configuration puts into each A/B test.
struct AbPercentages {
    int abSkipTutorial = 0;
    int abPurchaseRemovesAds = 0;
    int abDisplayShopIcons = 0;
    int abBreakLosingStreak = 0;
};

/// A player's lot in one test, from 0 to 99: always the same for the same two texts. The player is
/// in the test when it is below the test's percentage.
int AbTestLot(std::string_view playerId, std::string_view testName);

}  // namespace gorath
