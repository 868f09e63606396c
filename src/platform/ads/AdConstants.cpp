/*
 * Answers the ad and analytics ids straight from Globals and builds the list of interstitial
 * providers that the debug switches ask for. Both the AdConstants object and that list live in one
 * Holder that World keeps, so callers get references to shared state.
 */
#include "platform/ads/AdConstants.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "foundation/config/Globals.h"

namespace gorath {
namespace {

struct Holder {
    AdConstants _instance;
    std::vector<std::string> debugProviderIDs;
};

}  // namespace

AdConstants& AdConstants::instance() {
    return World::Get<Holder>()._instance;
}

std::string AdConstants::AnalyticsApiKey() const {
    return Globals::AnalyticsApiKey();
}

std::string AdConstants::AnalyticsAdSpace() const {
    return Globals::AnalyticsAdSpace();
}

std::string AdConstants::VideoNetworkAppId() const {
    return Globals::VideoNetworkAppId;
}

std::string AdConstants::VideoNetworkZoneId() const {
    return Globals::VideoNetworkZoneId;
}

std::string AdConstants::InmobiAppIdInterstitial() const {
    return Globals::InterstitialNetworkAppId;
}

std::string AdConstants::InmobiAppIdRewardedVideo() const {
    return Globals::InterstitialNetworkRewardedAppId;
}

const std::vector<std::string> InterstitialProviderIDs::allValidProviderIDs{INMOBI};

const std::vector<std::string>& InterstitialProviderIDs::GetDebugProviderIDs() {
    std::vector<std::string>& ids = World::Get<Holder>().debugProviderIDs;
    // The same vector is refilled on every call, so a reference kept from an earlier call shows
    // the new contents. With either switch off the list stays empty.
    ids.clear();
    if (Globals::DEBUG_INTERSTITIAL_PROVIDERS && Globals::DEBUG_INTERSTITIAL_PROVIDER_INMOBI &&
        std::ranges::count(ids, INMOBI) == 0) {
        ids.emplace_back(INMOBI);
    }
    return ids;
}

}  // namespace gorath
