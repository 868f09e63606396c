#pragma once

#include <string>

#include "base/time/DateTime.h"

namespace gorath {

template <class T>
class Fields;

/// What belongs to the device and not to the player's profile. Kept by `SaveGame`.
struct GameSettings {
    static void Describe(Fields<GameSettings>& fields);

    /// The JSON text, as it is stored.
    std::string ToString() const;

    bool toggleMusic = true;
    bool toggleSound = true;
    int sessionCount = 0;
    bool hasLoggedInToGooglePlayGames = false;
    bool askedUserToEnableNotifications = false;
    bool notificationsEnabled = false;
    DateTime installDateTime;
    DateTime sessionStart;
    DateTime lastTimeInterstitialWasSeen;
    int numberOfInterstitialsPerHour = 0;
    int numberOfInterstitialsPerDay = 0;
    /// Zero or less until the age gate has asked.
    int userAge = 0;
    DateTime dailyInterstitialsTimeLeft;
    DateTime hourlyInterstitialsTimeLeft;
    DateTime lastTimeInterstitialProviderHasChanged;
    bool behavioralAdsAllowed = false;
    bool targetedOffersAllowed = false;
    bool crossPromotionAllowed = false;
};

}  // namespace gorath
