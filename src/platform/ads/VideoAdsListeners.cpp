#include "platform/ads/VideoAdsListeners.h"

#include "platform/ads/AdEvents.h"

namespace gorath {
namespace {

constexpr const char* rewardedPrefix = "[VideoAdsManager.RewardedAdListener] ";
constexpr const char* interstitialPrefix = "[VideoAdsManager.InterstitialAdListener] ";

std::string Describe(const AdImpression& impression) {
    return " advertiserDomain: " + impression.advertiserDomain +
           " campaignId: " + impression.campaignId + " countryCode: " + impression.countryCode +
           " demandSource: " + impression.demandSource;
}

/// The attribution event that a rewarded video's kind of reward gives, if any.
void SendForReward(VideoAdsManager::RewardType reward, const char* doubleUp, const char* chest) {
    if (reward == VideoAdsManager::RewardType::DoubleUp) AdEvents::Attribution(doubleUp);
    if (reward == VideoAdsManager::RewardType::Chest) AdEvents::Attribution(chest);
}

}  // namespace

void VideoAdsManager::RewardedAdListener::OnShow(const std::string& placementId,
                                                 const AdImpression& impression) {
    MuteSoundAndMusic();
    Log(rewardedPrefix + std::string("OnShow ") + placementId + Describe(impression));
    SendForReward(adsManager.reward, "Watched Double Up Video", "Watched Video For Chest");
    AdEvents::LowerBlocker();
}

void VideoAdsManager::RewardedAdListener::OnClick(const std::string& placementId) {
    AdEvents::StandardAdEvent(AD_CLICK_EVENT, "Rewarded");
    Log(rewardedPrefix + std::string("OnClick ") + placementId);
    SendForReward(adsManager.reward, "Ad Clicked Double Up Video", "Ad Clicked Video For Chest");
}

void VideoAdsManager::RewardedAdListener::OnHide(const std::string& placementId) {
    UnMuteSoundAndMusic();
    adsManager.reward = RewardType::None;
    Log(rewardedPrefix + std::string("OnHide ") + placementId);
}

void VideoAdsManager::RewardedAdListener::OnShowFailure(const std::string& placementId,
                                                        const AdImpression& impression) {
    UnMuteSoundAndMusic();
    Log(rewardedPrefix + std::string("OnShowFailure ") + placementId + Describe(impression));
    // The caller waits behind its blocker for an outcome; a video that never showed is one.
    adsManager.reward = RewardType::None;
    AdEvents::Report(adsManager.OnVideoWatched, false);
}

void VideoAdsManager::RewardedAdListener::OnAvailable(const std::string& placementId) {
    Log(rewardedPrefix + std::string("OnAvailable ") + placementId);
    adsManager.OnVideoCached();
}

void VideoAdsManager::RewardedAdListener::OnUnavailable(const std::string& placementId) {
    Log(rewardedPrefix + std::string("OnUnavailable ") + placementId);
}

void VideoAdsManager::RewardedAdListener::OnCompletion(const std::string& placementId,
                                                       bool userRewarded) {
    UnMuteSoundAndMusic();
    if (userRewarded) AdEvents::StandardAdEvent(AD_VIEW_EVENT, "Rewarded");
    if (!AdEvents::Report(adsManager.OnVideoWatched, userRewarded)) {
        Log(rewardedPrefix + std::string("OnCompletion without a receiver"));
    }
    Log(rewardedPrefix + std::string("OnCompletion ") + placementId +
        " userRewarded: " + (userRewarded ? "True" : "False"));
}

void VideoAdsManager::RewardedAdListener::OnRequestStart(const std::string& placementId) {
    Log(rewardedPrefix + std::string("OnRequestStart ") + placementId);
}

void VideoAdsManager::InterstitialAdListener::OnShow(const std::string& placementId,
                                                     const AdImpression& impression) {
    MuteSoundAndMusic();
    Log(interstitialPrefix + std::string("OnShow ") + placementId + Describe(impression));
    AdEvents::StandardAdEvent(AD_VIEW_EVENT, "Interstitial");
}

void VideoAdsManager::InterstitialAdListener::OnClick(const std::string& placementId) {
    AdEvents::StandardAdEvent(AD_CLICK_EVENT, "Interstitial");
    Log(interstitialPrefix + std::string("OnClick ") + placementId);
    AdEvents::Attribution("Main Screen Interstitial Clicked");
}

void VideoAdsManager::InterstitialAdListener::OnHide(const std::string& placementId) {
    UnMuteSoundAndMusic();
    Log(interstitialPrefix + std::string("OnHide ") + placementId);
}

void VideoAdsManager::InterstitialAdListener::OnShowFailure(const std::string& placementId,
                                                            const AdImpression& impression) {
    UnMuteSoundAndMusic();
    Log(interstitialPrefix + std::string("OnShowFailure ") + placementId + Describe(impression));
}

void VideoAdsManager::InterstitialAdListener::OnAvailable(const std::string& placementId) {
    Log(interstitialPrefix + std::string("OnAvailable ") + placementId);
}

void VideoAdsManager::InterstitialAdListener::OnUnavailable(const std::string& placementId) {
    Log(interstitialPrefix + std::string("OnUnavailable ") + placementId);
}

void VideoAdsManager::InterstitialAdListener::OnRequestStart(const std::string& placementId) {
    Log(interstitialPrefix + std::string("OnRequestStart ") + placementId);
}

}  // namespace gorath
