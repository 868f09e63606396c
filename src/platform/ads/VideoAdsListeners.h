#pragma once

#include "platform/ads/VideoAdsManager.h"

namespace gorath {

/// What both kinds of ad listener do alike: they only log how loading goes.
template <class Listener>
class LoggingAdListener : public Listener {
public:
    LoggingAdListener(VideoAdsManager& adsManager, const char* prefix)
        : adsManager(adsManager), prefix(prefix) {}

    void OnAvailable(const std::string& placementId) override {
        NoteOnce("OnAvailable", placementId);
    }
    void OnUnavailable(const std::string& placementId) override {
        NoteOnce("OnUnavailable", placementId);
    }
    void OnRequestStart(const std::string& placementId) override {
        NoteOnce("OnRequestStart", placementId);
    }

    VideoAdsManager& adsManager;

protected:
    void Note(const std::string& callback, const std::string& details) const {
        VideoAdsManager::Log(prefix + callback + " " + details);
    }
    /// How loading goes is told again on every request, with nothing new after the first time.
    void NoteOnce(const std::string& callback, const std::string& details) const {
        VideoAdsManager::LogOnce(prefix + callback + " " + details);
    }

    const char* prefix;
};

/// Hears the SDK's rewarded-video events on behalf of the manager.
class VideoAdsManager::RewardedAdListener
    : public LoggingAdListener<AdMediationSdk::RewardedListener> {
public:
    explicit RewardedAdListener(VideoAdsManager& adsManager)
        : LoggingAdListener(adsManager, "[VideoAdsManager.RewardedAdListener] ") {}

    void OnShow(const std::string& placementId, const AdImpression& impression) override;
    void OnClick(const std::string& placementId) override;
    void OnHide(const std::string& placementId) override;
    void OnShowFailure(const std::string& placementId, const AdImpression& impression) override;
    /// Also tells those who wait for a video.
    void OnAvailable(const std::string& placementId) override;
    void OnCompletion(const std::string& placementId, bool userRewarded) override;
};

/// Hears the SDK's interstitial events on behalf of the manager.
class VideoAdsManager::InterstitialAdListener
    : public LoggingAdListener<AdMediationSdk::InterstitialListener> {
public:
    explicit InterstitialAdListener(VideoAdsManager& adsManager)
        : LoggingAdListener(adsManager, "[VideoAdsManager.InterstitialAdListener] ") {}

    void OnShow(const std::string& placementId, const AdImpression& impression) override;
    void OnClick(const std::string& placementId) override;
    void OnHide(const std::string& placementId) override;
    void OnShowFailure(const std::string& placementId, const AdImpression& impression) override;
};

}  // namespace gorath
