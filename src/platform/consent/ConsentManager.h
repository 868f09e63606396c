#pragma once

namespace gorath {

/// The player's three consents to the use of their data, kept in the device's settings. Setting one
/// changes it in memory only; `SaveConsent` stores them.
class ConsentManager {
public:
    static bool behavioralAdsAllowed();
    static void SetBehavioralAdsAllowed(bool value);
    static bool targetedOffersAllowed();
    static void SetTargetedOffersAllowed(bool value);
    static bool idfaOrCrossPromotionAllowed();
    static void SetIdfaOrCrossPromotionAllowed(bool value);

    /// With `trackingEnabled` the change is reported to analytics.
    static void SaveConsent(bool behavioralAds, bool targetedOffers, bool crossPromotions,
                            bool trackingEnabled);
};

}  // namespace gorath
