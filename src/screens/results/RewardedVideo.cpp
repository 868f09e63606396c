/*
 * Forwards the results' questions and requests to the shared VideoAdsManager and keeps no state of
 * its own.
 */
#include "screens/results/RewardedVideo.h"

#include <utility>

#include "platform/ads/VideoAdsManager.h"

namespace gorath {

bool RewardedVideo::IsVideoAvailable() {
    const VideoAdsManager& ads = VideoAdsManager::instance();
    // Both must hold: an uninitialized service counts as having no video.
    return ads.isInitialized() && ads.IsVideoAvailable();
}

bool RewardedVideo::PlayDoubleUp(Action<bool> watched) {
    VideoAdsManager& ads = VideoAdsManager::instance();
    // The receiver is installed only once playback was accepted, so a refused request leaves the
    // present one untouched.
    if (!ads.PlayRewardedVideoIfAvailable(VideoAdsManager::RewardType::DoubleUp)) return false;
    ads.OnVideoWatched = [&ads, watched = std::move(watched)](bool rewarded) {
        // The receiver clears itself, and the outcome goes on from a copy that outlives it.
        const Action<bool> outcome = watched;
        ads.OnVideoWatched = {};
        outcome(rewarded);
    };
    return true;
}

void RewardedVideo::CacheWhenNoneIsReady() {
    VideoAdsManager& ads = VideoAdsManager::instance();
    if (!ads.IsVideoAvailable()) ads.TryCachingVideosAgain();
}

}  // namespace gorath
