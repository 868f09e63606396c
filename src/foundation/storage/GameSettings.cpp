/*
 * Ties the members of `GameSettings` to text keys and turns an object into JSON text. When loading
 * yields no settings, `SaveGame::Init` starts from a default-constructed object and saves it, so
 * the initializers in the struct decide what a first record holds.
 */
#include "foundation/storage/GameSettings.h"

#include "base/reflect/Fields.h"

namespace gorath {

// Each key is a literal of its own, so renaming a member leaves its key unchanged. A member added
// to the struct compiles without a line here, but is then not passed to `fields`.
void GameSettings::Describe(Fields<GameSettings>& fields) {
    fields.Add("toggleMusic", &GameSettings::toggleMusic);
    fields.Add("toggleSound", &GameSettings::toggleSound);
    fields.Add("sessionCount", &GameSettings::sessionCount);
    fields.Add("hasLoggedInToGooglePlayGames", &GameSettings::hasLoggedInToGooglePlayGames);
    fields.Add("askedUserToEnableNotifications", &GameSettings::askedUserToEnableNotifications);
    fields.Add("notificationsEnabled", &GameSettings::notificationsEnabled);
    fields.Add("installDateTime", &GameSettings::installDateTime);
    fields.Add("sessionStart", &GameSettings::sessionStart);
    fields.Add("lastTimeInterstitialWasSeen", &GameSettings::lastTimeInterstitialWasSeen);
    fields.Add("numberOfInterstitialsPerHour", &GameSettings::numberOfInterstitialsPerHour);
    fields.Add("numberOfInterstitialsPerDay", &GameSettings::numberOfInterstitialsPerDay);
    fields.Add("userAge", &GameSettings::userAge);
    fields.Add("dailyInterstitialsTimeLeft", &GameSettings::dailyInterstitialsTimeLeft);
    fields.Add("hourlyInterstitialsTimeLeft", &GameSettings::hourlyInterstitialsTimeLeft);
    fields.Add("lastTimeInterstitialProviderHasChanged",
               &GameSettings::lastTimeInterstitialProviderHasChanged);
    fields.Add("behavioralAdsAllowed", &GameSettings::behavioralAdsAllowed);
    fields.Add("targetedOffersAllowed", &GameSettings::targetedOffersAllowed);
    fields.Add("crossPromotionAllowed", &GameSettings::crossPromotionAllowed);
}

std::string GameSettings::ToString() const {
    return ToJson(*this).ToString();
}

}  // namespace gorath
