/*
 * Runs rewarded and interstitial ads through the mediation SDK. The first call to instance()
 * builds the manager and starts the SDK with the player's consent, hooks up the listeners, picks a
 * country tier and requests one ad of each kind. The tier decides the placements that all later
 * requests, checks and shows use. A play call shows a ready ad or requests one for later, and the
 * listeners take over from there, reading the reward that the play call stored.
 */
#include "platform/ads/VideoAdsManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/text/Str.h"
#include "engine/scene/World.h"
#include "foundation/config/Globals.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/storage/SaveGame.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/VideoAdProvider.h"
#include "platform/ads/VideoAdsListeners.h"
#include "platform/consent/ConsentManager.h"
#include "platform/country/Utils.h"
#include "platform/device/DeviceUtility.h"

namespace gorath {
namespace {

// World owns the manager through this, so the manager ends when World lets go of its holder.
struct Holder {
    std::unique_ptr<VideoAdsManager> manager;
};

}  // namespace

// Gives the index of the first tier list that holds the region, so a region in two lists gets the
// lower tier. The comparison is exact, and the caller must pass the region in upper case.
int VideoAdsManager::TierOfRegion(const std::string& region) {
    for (int tier = 0; tier < static_cast<int>(Globals::adCountryTiers.size()); ++tier) {
        if (std::ranges::count(Globals::adCountryTiers[tier], region) > 0) return tier;
    }
    // A region in no list, an empty one included, gets index 2, which the log prints as tier 3.
    return 2;
}

VideoAdsManager& VideoAdsManager::instance() {
    std::unique_ptr<VideoAdsManager>& manager = World::Get<Holder>().manager;
    if (!manager) {
        manager = std::make_unique<VideoAdsManager>();
        // The manager is stored before Create runs, so a call to instance() from within Create
        // finds it instead of building a second one.
        manager->Create();
    }
    return *manager;
}

// Defaulted here because the header of the manager only declares the listener types, which must be
// complete before they can be destroyed.
VideoAdsManager::VideoAdsManager() = default;

// The SDK is not told: at the end of the run it may have gone first, and it calls nobody then.
VideoAdsManager::~VideoAdsManager() = default;

void VideoAdsManager::Create() {
    currentProviderIndex = -1;
    videoState = VideoState::Offline;
    currentState = State::Uninitialized;

    // The game runs here only as a built player, never inside the engine's editor, so the
    // editor's way round the SDK has no branch of its own.
    AdMediationSdk& sdk = AdMediationSdk::instance();
    if (Globals::DEBUG) sdk.SetDebugLogging(true);
    const bool consent = ConsentManager::behavioralAdsAllowed();
    // Consent is passed on before Start, so the SDK begins with the player's choice already set.
    // The flag and the string come from the same answer and must stay in step.
    sdk.SetConsent(consent, consent ? "1YNN" : "1YYN");
    sdk.Start(Globals::AdMediationAppId);
    currentState = State::Initialized;

    // The manager owns both listeners and the SDK gets plain pointers, so they must live as long
    // as the SDK may call them. They are set before the first requests below, so that no callback
    // from those is missed.
    rewardedAdListener = std::make_unique<RewardedAdListener>(*this);
    sdk.SetRewardedListener(rewardedAdListener.get());
    interstitialAdListener = std::make_unique<InterstitialAdListener>(*this);
    sdk.SetInterstitialListener(interstitialAdListener.get());

    // The locale helper writes the region in lower case; the tier lists hold it in upper case, as
    // the platform's region service reports it.
    const std::string region =
        Str::ToUpper(Utils::GetContryCodeFromLocale(DeviceUtility::GetLocale()));
    tier = TierOfRegion(region);
    Log("[VideoAdsManager] Region: " + region + " Tier: " + std::to_string(tier + 1));

    // Comes last because the requests need the tier to choose their placements.
    StartCachingVideo();
}

std::string VideoAdsManager::RewardedPlacement() const {
    return Globals::GetRewardedVideoPlacementIDs(tier);
}

std::string VideoAdsManager::InterstitialPlacement() const {
    return Globals::GetInterstitialPlacementIDs(tier);
}

void VideoAdsManager::RequestRewarded(const char* when) const {
    const std::string placement = RewardedPlacement();
    // Repeated requests for the same placement log one line, but every one of them reaches the
    // SDK.
    LogOnce("[VideoAdsManager] Rewarded.Request(" + placement + ") - " + when);
    AdMediationSdk::instance().RequestRewarded(placement);
}

void VideoAdsManager::RequestInterstitial(const char* when) const {
    const std::string placement = InterstitialPlacement();
    LogOnce("[VideoAdsManager] Interstitial.Request(" + placement + ") - " + when);
    AdMediationSdk::instance().RequestInterstitial(placement);
}

void VideoAdsManager::StartCachingVideo() {
    // No editor run to skip here either (see Create).
    RequestRewarded("early");
    RequestInterstitial("early");
}

void VideoAdsManager::TryCachingVideosAgain() {
    LogOnce("VideoAdsManager TryCachingVideosAgain");
    // The state goes back to NoVideos before the new requests, which do not wait for an answer.
    ResetCurrentVideoState();
    StartCachingVideo();
}

void VideoAdsManager::ResetCurrentVideoState() {
    videoState = VideoState::NoVideos;
    LogOnce("VideoAdsManager: ResetCurrentVideoState");
}

bool VideoAdsManager::IsVideoAvailable() const {
    // The debug switch affects this answer only; PlayRewardedVideoIfAvailable asks the SDK itself.
    if (Globals::DEBUG_SKIP_VIDEO_ADS) return true;
    return AdMediationSdk::instance().IsRewardedReady(RewardedPlacement());
}

bool VideoAdsManager::PlayRewardedVideoIfAvailable(RewardType type) {
    // Without an editor run there is no answer of true with nothing shown (see Create).
    AdMediationSdk& sdk = AdMediationSdk::instance();
    const std::string placement = RewardedPlacement();
    const bool isShown = sdk.IsRewardedReady(placement);
    if (isShown) {
        Log("[VideoAdsManager] Rewarded.Show(" + placement + ")");
        // Must be set before the show, since the listener's OnShow reads it to choose the
        // attribution event.
        reward = type;
        sdk.ShowRewarded(placement);
        AdEvents::Analytics("Video Providers Show");
    } else {
        // With nothing to show, no reward may stay pending. The new request gives a later try a
        // chance to find a video.
        reward = RewardType::None;
        RequestRewarded("early");
    }
    // Logged for both outcomes, so the analytics can tell attempts without a video from those with
    // one.
    AdEvents::Attempt("Video Attempt To Show", isShown);
    return isShown;
}

bool VideoAdsManager::PlayInterstitialVideoIfAvailable() {
    // Nor here (see Create).
    AdMediationSdk& sdk = AdMediationSdk::instance();
    const std::string placement = InterstitialPlacement();
    // Asked once and kept, so the branch and the event below report the same answer.
    const bool hasFill = sdk.IsInterstitialReady(placement);
    if (hasFill) {
        Log("[VideoAdsManager] Interstitial.Show(" + placement + ")");
        sdk.ShowInterstitial(placement);
        AdEvents::Analytics("Interstitial Providers Show");
        AdEvents::Attribution("Main Screen Interstitial Shown");
    } else {
        RequestInterstitial("early");
    }
    AdEvents::Attempt("Interstitial Attempt To Show", hasFill);
    return true;
}

void VideoAdsManager::MuteSoundAndMusic() {
    const Ref<GorathAudioManager> sound = GorathAudioManager::instance();
    // Switches music and effects off in the player only. The saved settings stay as they are,
    // which lets RestoreSound read the player's choice back afterwards.
    if (sound && sound->player) sound->player->UpdateMute(false, false);
}

// Both completion and hide call this for one video. The mute state is set from the saved settings
// each time, so a repeat does not flip it.
void VideoAdsManager::UnMuteSoundAndMusic() {
    GorathAudioManager::GetMainMenuAudio().uiButtonSelect.Play();
    AdEvents::RestoreSound();
}

void VideoAdsManager::Log(const std::string& msg) {
    // The namespace is spelled out because a bare Log here would mean the member function.
    gorath::Log::Info(msg);
}

void VideoAdsManager::LogOnce(const std::string& msg) {
    gorath::Log::InfoOnce(msg);
}

void VideoAdsManager::LogWarning(const std::string& msg) {
    gorath::Log::Warning(msg);
}

void VideoAdsManager::LogError(const std::string& msg) {
    gorath::Log::Error(msg);
}

}  // namespace gorath
