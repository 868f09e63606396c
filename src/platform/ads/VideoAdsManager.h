#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "base/Tracked.h"
#include "base/reflect/Enum.h"
#include "engine/scene/Task.h"
#include "platform/sdk/AdMediationSdk.h"

namespace gorath {

class VideoAdProvider;

/// The one way to video adverts: rewarded videos that the player chooses to watch for a reward,
/// and interstitials that the main menu shows at one point of its intro. It starts the SDK with the
/// player's consent, picks the placements of the device's region, keeps the game quiet while an
/// ad covers the screen, and reports each ad's events. Made on first use, kept for the run.
///
/// A caller of a rewarded video raises its input blocker and sets `OnVideoWatched`; the outcome
/// always comes there, true only for a video watched to its end: skipped, or failed to show, it is
/// false, so that the blocker always lifts.
class VideoAdsManager : public Tracked {
public:
    GORATH_NAMED_MEMBER_ENUM(RewardType, None, DoubleUp, Chest);
    GORATH_NAMED_MEMBER_ENUM(VideoState, Offline, Downloading, Ready, NoVideos);
    GORATH_NAMED_MEMBER_ENUM(State, Uninitialized, Initialized, TakeoverActive);

    /// The attribution SDK's standard ad events.
    static constexpr const char* AD_VIEW_EVENT = "ad_view";
    static constexpr const char* AD_CLICK_EVENT = "ad_click";
    static constexpr const char* AD_TYPE_PARAMETER = "ad_type";

    class RewardedAdListener;
    class InterstitialAdListener;

    static VideoAdsManager& instance();
    VideoAdsManager();
    ~VideoAdsManager() override;

    /// 0 and 1 for the regions of those tiers, 2 for any other. Codes compare exactly.
    static int TierOfRegion(const std::string& region);

    bool isInitialized() const { return currentState != State::Uninitialized; }
    int countryTier() const { return tier; }
    VideoState currentVideoState() const { return videoState; }
    VideoState GetCurrentVideoState() const { return videoState; }
    State state() const { return currentState; }
    RewardType currentReward() const { return reward; }

    /// Does nothing: making the manager has started the SDK.
    void Init() {}
    void StartCachingVideo();
    void TryCachingVideosAgain();
    void ResetCurrentVideoState();

    bool IsVideoAvailable() const;
    /// True when a video is being shown; otherwise asks for one.
    bool PlayRewardedVideoIfAvailable(RewardType type);
    /// Asks for one when none is loaded. Always true.
    bool PlayInterstitialVideoIfAvailable();

    static void MuteSoundAndMusic();
    /// Back to what the device's settings say, after a button's sound.
    static void UnMuteSoundAndMusic();

    // Our log has no scene object to point a line at, so these take the message alone.
    static void Log(const std::string& msg);
    static void LogWarning(const std::string& msg);
    static void LogError(const std::string& msg);
    /// For what is asked and heard again each time nothing loads: a line the same as an earlier
    /// one of this run says nothing new, and is left out.
    static void LogOnce(const std::string& msg);

    using OnVideoCacherDelegate = Action<>;
    /// Raised when a rewarded video has become ready.
    Event<> OnVideoCached;
    /// The receiver of the outcome of the rewarded video being shown. One at a time; the caller
    /// sets and clears it.
    Action<bool> OnVideoWatched;

    // The provider rotation that came before mediation. Nothing reaches it; the diagnostics screen
    // shows its two providers, which are always none.
    static constexpr const char* PROVIDER_VIDEO_NETWORK = "network";
    static constexpr const char* PROVIDER_ANALYTICS_VIDEO = "analytics";
    static constexpr const char* PROVIDER_INMOBIVIDEOADS = "inmobivideoads";
    static constexpr int NUMBER_OF_PROVIDERS_ALLOWERD_ON_LOW_END_DEVICES = 1;
    static const std::vector<std::string> DEFAULT_PROVIDER_LIST;

    std::vector<std::string> GetProviderList() const;
    std::vector<std::shared_ptr<VideoAdProvider>> GetSortedListOfProviders(
        const std::vector<std::string>& providerIds) const;
    std::shared_ptr<VideoAdProvider> GetNextProvider();
    std::string GetProviderId(const VideoAdProvider* provider) const;
    std::shared_ptr<VideoAdProvider> GetProvider(const std::string& providerId) const;
    const std::shared_ptr<VideoAdProvider>& GetCurrentProvider() const { return currentProvider; }
    const std::shared_ptr<VideoAdProvider>& GetLastShownProvider() const {
        return lastShownProvider;
    }
    void StopProvider();
    void ResumeProvider();
    bool IsStopped() const;
    void OnPause(bool isPaused);
    void OnVideoCachingSucceded(VideoAdProvider&) {}
    void OnVideoCachingFailed(VideoAdProvider&) {}
    void OnVideoCachingTimedOut(VideoAdProvider&) {}
    void GoToNextProvider() {}
    void RefreshListProviders() {}
    void OnProviderTakeoverBegan(VideoAdProvider& provider);
    void OnProviderTakeoverEnded(VideoAdProvider& provider);
    void OnProviderVideoWatched(VideoAdProvider& provider);
    /// After a frame, as if a provider had reported a full view.
    TaskHandle FakeOnProviderVideoWatched();

    Connection AddOnVideoStateChangedHandler(Action<> handler) {
        return _onVideoStateChangedHandler.Connect(std::move(handler));
    }
    void RemoveOnVideoStateChangedHandler(Connection handler) {
        _onVideoStateChangedHandler.Disconnect(handler);
    }
    Connection AddOnVideoProviderChangedHandler(Action<> handler) {
        return _onVideoProviderChangedHandler.Connect(std::move(handler));
    }
    void RemoveOnVideoProviderChangedHandler(Connection handler) {
        _onVideoProviderChangedHandler.Disconnect(handler);
    }

    Event<VideoAdProvider&> OnTakeoverBegan;
    Event<VideoAdProvider&> OnTakeoverEnded;

private:
    void Create();
    void RequestRewarded(const char* when) const;
    void RequestInterstitial(const char* when) const;
    std::string RewardedPlacement() const;
    std::string InterstitialPlacement() const;
    void VideoWatched();
    /// While a provider's video covers the game: music and effects off.
    static void MuteSound();
    /// Afterwards, as the device's settings say, without a button's sound.
    static void RestoreSound();
    static Task FakeWatch(Ref<VideoAdsManager> self);

    int tier = 0;
    std::unique_ptr<RewardedAdListener> rewardedAdListener;
    std::unique_ptr<InterstitialAdListener> interstitialAdListener;
    RewardType reward = RewardType::None;
    VideoState videoState = VideoState::Offline;
    State currentState = State::Uninitialized;

    std::shared_ptr<VideoAdProvider> currentProvider;
    std::shared_ptr<VideoAdProvider> lastShownProvider;
    std::vector<std::shared_ptr<VideoAdProvider>> currentListOfProviders;
    int currentProviderIndex = -1;
    std::shared_ptr<VideoAdProvider> _videoNetworkProvider;
    std::shared_ptr<VideoAdProvider> _analyticsVideoProvider;
    std::shared_ptr<VideoAdProvider> _inmobiVideoAdsProvider;
    bool _isVideoPlaying = false;
    Event<> _onVideoStateChangedHandler;
    Event<> _onVideoProviderChangedHandler;
};

}  // namespace gorath
