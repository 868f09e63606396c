/*
 * Reads and writes the player's consent choices directly in the local settings, with no copy of
 * its own. The single setters change only those settings; SaveConsent() sets all three and then
 * saves them.
 */
#include "platform/consent/ConsentManager.h"

#include "backend/analytics/GameEvents.h"
#include "foundation/storage/SaveGame.h"
#include "platform/sdk/EventSdk.h"

namespace gorath {
namespace {

GameSettings& Settings() {
    return SaveGame::LocalSettings();
}

}  // namespace

bool ConsentManager::behavioralAdsAllowed() {
    return Settings().behavioralAdsAllowed;
}
void ConsentManager::SetBehavioralAdsAllowed(bool value) {
    Settings().behavioralAdsAllowed = value;
}
bool ConsentManager::targetedOffersAllowed() {
    return Settings().targetedOffersAllowed;
}
void ConsentManager::SetTargetedOffersAllowed(bool value) {
    Settings().targetedOffersAllowed = value;
}
bool ConsentManager::idfaOrCrossPromotionAllowed() {
    return Settings().crossPromotionAllowed;
}
void ConsentManager::SetIdfaOrCrossPromotionAllowed(bool value) {
    Settings().crossPromotionAllowed = value;
}

// `trackingEnabled` is not stored: it only decides whether the consent event is logged. The
// choices are set before that, so they already hold when the event goes out. Without a store they
// stay in memory.
void ConsentManager::SaveConsent(bool behavioralAds, bool targetedOffers, bool crossPromotions,
                                 bool trackingEnabled) {
    SetBehavioralAdsAllowed(behavioralAds);
    SetTargetedOffersAllowed(targetedOffers);
    SetIdfaOrCrossPromotionAllowed(crossPromotions);
    if (trackingEnabled)
        GameEvents::LogConsentEvent("DeviceIdLog", AttributionNames::ConsentChanged, "Consent");
    if (const Ref<SaveGame> store = SaveGame::instance()) store->Save(Settings());
}

}  // namespace gorath
