#pragma once

#include "platform/ads/VideoAdsManager.h"

namespace gorath {

/// Hears the SDK's rewarded-video events on behalf of the manager.
class VideoAdsManager::RewardedAdListener : public AdMediationSdk::RewardedListener {
public:
    explicit RewardedAdListener(VideoAdsManager& adsManager) : adsManager(adsManager) {}

    void OnShow(const std::string& placementId, const AdImpression& impression) override;
    void OnClick(const std::string& placementId) override;
    void OnHide(const std::string& placementId) override;
    void OnShowFailure(const std::string& placementId, const AdImpression& impression) override;
    void OnAvailable(const std::string& placementId) override;
    void OnUnavailable(const std::string& placementId) override;
    void OnCompletion(const std::string& placementId, bool userRewarded) override;
    void OnRequestStart(const std::string& placementId) override;

    VideoAdsManager& adsManager;
};

/// Hears the SDK's interstitial events on behalf of the manager.
class VideoAdsManager::InterstitialAdListener : public AdMediationSdk::InterstitialListener {
public:
    explicit InterstitialAdListener(VideoAdsManager& adsManager) : adsManager(adsManager) {}

    void OnShow(const std::string& placementId, const AdImpression& impression) override;
    void OnClick(const std::string& placementId) override;
    void OnHide(const std::string& placementId) override;
    void OnShowFailure(const std::string& placementId, const AdImpression& impression) override;
    void OnAvailable(const std::string& placementId) override;
    void OnUnavailable(const std::string& placementId) override;
    void OnRequestStart(const std::string& placementId) override;

    VideoAdsManager& adsManager;
};

}  // namespace gorath
