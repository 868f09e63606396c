/*
 * Builds a new AbPercentages from the online settings at each call, so a caller that needs the
 * values in force must ask again.
 */
#include "service/CurrentAbPercentages.h"

#include "app/OnlineSettingsValues.h"

namespace gorath {

AbPercentages CurrentAbPercentages() {
    const OnlineSettingsValues::Settings& settings = OnlineSettingsValues::current();
    return {.abSkipTutorial = settings.abSkipTutorial,
            .abPurchaseRemovesAds = settings.abPurchaseRemovesAds,
            .abDisplayShopIcons = settings.abDisplayShopIcons,
            .abBreakLosingStreak = settings.abBreakLosingStreak};
}

}  // namespace gorath
