#pragma once

#include <map>
#include <string>

#include "base/Action.h"

namespace gorath {

/// Asks the player's age once, keeps it in the device's settings, and answers whether the player
/// counts as under age in the device's country.
class AgeGateManager {
public:
    /// The highest age that is still under age, by lower-case country code.
    static const std::map<std::string, int>& DEFAULT_COUNTRY_CODE_RESTRICTIONS();
    /// For a country outside the table.
    static constexpr int defaultLimit = 16;

    /// While no age has been stored.
    static bool shouldShowAgeGatePopup();
    /// `loadCallback` runs once the age, and the consent that may follow it, have been answered.
    static void ShowAgeGatePopup(Action<> loadCallback);
    static bool IsUnderage();
    /// The limit of the device's country.
    static int UnderageLimit();
    static void CheckIfShouldShowConsentPopup(Action<> loadCallback);
    static void ShowConsentPopup(Action<> loadCallback);
};

}  // namespace gorath
