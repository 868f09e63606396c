/*
 * Turns the mediation SDK's callbacks into sound changes, log lines, service events and answers to
 * the manager's receivers. Both listeners mute the game when an ad shows and restore it when the
 * ad hides or fails to show. The rewarded one also reads the manager's reward, which is set before
 * the show and cleared on hide or failure, and reports the outcome through OnVideoWatched.
 */
#include "platform/ads/VideoAdsListeners.h"

#include "platform/ads/AdEvents.h"

namespace gorath {
namespace {

std::string Describe(const std::string& placementId, const AdImpression& impression) {
    return placementId + " advertiserDomain: " + impression.advertiserDomain +
           " campaignId: " + impression.campaignId + " countryCode: " + impression.countryCode +
           " demandSource: " + impression.demandSource;
}

/// The attribution event that a rewarded video's kind of reward gives, if any.
void SendForReward(VideoAdsManager::RewardType reward, const char* doubleUp, const char* chest) {
    // Any other kind of reward, None included, sends nothing.
    if (reward == VideoAdsManager::RewardType::DoubleUp) AdEvents::Attribution(doubleUp);
    if (reward == VideoAdsManager::RewardType::Chest) AdEvents::Attribution(chest);
}

}  // namespace

void VideoAdsManager::RewardedAdListener::OnShow(const std::string& placementId,
                                                 const AdImpression& impression) {
    MuteSoundAndMusic();
    Note("OnShow", Describe(placementId, impression));
    // Relies on the manager having stored the reward before it asked the SDK to show the video.
    SendForReward(adsManager.reward, "Watched Double Up Video", "Watched Video For Chest");
    AdEvents::LowerBlocker();
}

void VideoAdsManager::RewardedAdListener::OnClick(const std::string& placementId) {
    AdEvents::StandardAdEvent(AD_CLICK_EVENT, "Rewarded");
    Note("OnClick", placementId);
    // The kind of reward is still known here only as long as OnHide has not cleared it.
    SendForReward(adsManager.reward, "Ad Clicked Double Up Video", "Ad Clicked Video For Chest");
}

void VideoAdsManager::RewardedAdListener::OnHide(const std::string& placementId) {
    UnMuteSoundAndMusic();
    // Cleared so that a later event cannot be counted under this video's kind of reward.
    // OnVideoWatched is not called here; completion and show failure do that.
    adsManager.reward = RewardType::None;
    Note("OnHide", placementId);
}

void VideoAdsManager::RewardedAdListener::OnShowFailure(const std::string& placementId,
                                                        const AdImpression& impression) {
    UnMuteSoundAndMusic();
    Note("OnShowFailure", Describe(placementId, impression));
    // The caller waits behind its blocker for an outcome; a video that never showed is one. It
    // pays nothing either, and no hide may follow to say so.
    adsManager.reward = RewardType::None;
    AdEvents::Report(adsManager.OnVideoWatched, false);
}

void VideoAdsManager::RewardedAdListener::OnAvailable(const std::string& placementId) {
    NoteOnce("OnAvailable", placementId);
    // The log line above appears once for each placement, but the receivers are told every time a
    // video becomes available.
    adsManager.OnVideoCached();
}

void VideoAdsManager::RewardedAdListener::OnCompletion(const std::string& placementId,
                                                       bool userRewarded) {
    // Sound comes back before the receiver runs, so whatever the receiver plays follows the
    // player's settings. OnHide restores it too, for a video that hides without completing.
    UnMuteSoundAndMusic();
    // A rewarded view counts only once the reward is earned, whereas an interstitial counts as
    // soon as it shows.
    if (userRewarded) AdEvents::StandardAdEvent(AD_VIEW_EVENT, "Rewarded");
    const bool isHeard = AdEvents::Report(adsManager.OnVideoWatched, userRewarded);
    // The report comes before the log line because the line also says whether a receiver was
    // there. The reward stays set here and is cleared in OnHide.
    Note("OnCompletion", placementId + " userRewarded: " + (userRewarded ? "True" : "False") +
                             (isHeard ? "" : ", with nobody to tell"));
}

void VideoAdsManager::InterstitialAdListener::OnShow(const std::string& placementId,
                                                     const AdImpression& impression) {
    MuteSoundAndMusic();
    Note("OnShow", Describe(placementId, impression));
    // Sent on show, as an interstitial has no completion callback here to wait for.
    AdEvents::StandardAdEvent(AD_VIEW_EVENT, "Interstitial");
}

void VideoAdsManager::InterstitialAdListener::OnClick(const std::string& placementId) {
    AdEvents::StandardAdEvent(AD_CLICK_EVENT, "Interstitial");
    Note("OnClick", placementId);
    AdEvents::Attribution("Main Screen Interstitial Clicked");
}

void VideoAdsManager::InterstitialAdListener::OnHide(const std::string& placementId) {
    UnMuteSoundAndMusic();
    Note("OnHide", placementId);
}

void VideoAdsManager::InterstitialAdListener::OnShowFailure(const std::string& placementId,
                                                            const AdImpression& impression) {
    // Only the sound needs undoing: an interstitial holds no reward, and no receiver waits for its
    // outcome.
    UnMuteSoundAndMusic();
    Note("OnShowFailure", Describe(placementId, impression));
}

}  // namespace gorath
