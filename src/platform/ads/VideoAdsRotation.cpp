// The provider rotation of the video-ads manager, which nothing reaches since mediation serves.
#include "app/OnlineSettingsValues.h"
#include "base/Log.h"
#include "base/text/Str.h"
#include "engine/scene/Random.h"
#include "foundation/flow/CoroutineUtil.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/VideoAdProvider.h"
#include "platform/ads/VideoAdsManager.h"

namespace gorath {
namespace {

// The name goes only into the log lines of the takeover and watched handlers.
std::string ClassName(const VideoAdProvider& provider) {
    return TypeName(typeid(provider));
}

}  // namespace

// Waits one frame, then takes the same steps as OnProviderVideoWatched(). The manager may be
// destroyed during that frame, so `self` is checked before anything is touched, and a dead one
// ends the task without an outcome.
Task VideoAdsManager::FakeWatch(Ref<VideoAdsManager> self) {
    co_await NextFrame();
    if (!self) co_return;
    // The state leaves any takeover first, so a receiver of the outcome that asks for state()
    // already sees Initialized.
    self->currentState = State::Initialized;
    AdEvents::Report(self->OnVideoWatched, true);
    self->VideoWatched();
}

// Empty, so with no online setting GetProviderList() returns no ids.
const std::vector<std::string> VideoAdsManager::DEFAULT_PROVIDER_LIST;

// Splits the online setting at its commas, in the order given: "a, b" gives "a" and "b", logged as
// 0 and 1.
std::vector<std::string> VideoAdsManager::GetProviderList() const {
    const std::string& setting = OnlineSettingsValues::current().videoProvidersList;
    if (setting.empty()) return DEFAULT_PROVIDER_LIST;
    std::vector<std::string> ids;
    for (const std::string& part : Str::Split(setting, ",")) {
        ids.emplace_back(Str::Trim(part));
        // The id is already in the list, so its index is the size less one.
        Log("VideoAdsManager.GetProviderList() " + std::to_string(ids.size() - 1) + " = " +
            ids.back());
    }
    return ids;
}

// Ids that resolve to no provider are dropped before the sort, so the loop that builds the log
// line can use each entry unchecked.
std::vector<std::shared_ptr<VideoAdProvider>> VideoAdsManager::GetSortedListOfProviders(
    const std::vector<std::string>& providerIds) const {
    std::vector<std::shared_ptr<VideoAdProvider>> found;
    for (const std::string& id : providerIds) {
        if (auto provider = GetProvider(id)) found.push_back(std::move(provider));
    }
    auto sorted = VideoAdProvider::SortListUsingTheWeightSystem(found, Random::generator());
    std::string order;
    // The dash goes in only once something stands before it: ids a, b and c read "a-b-c".
    for (const auto& provider : sorted) order += (order.empty() ? "" : "-") + provider->id();
    Log("Providers Order: " + order);
    return sorted;
}

// Steps a cursor that rests at -1. With two providers, calls give index 0, index 1, null, then
// index 0 again: the null marks the end of a round and rewinds the cursor. An empty list gives
// null without moving it.
std::shared_ptr<VideoAdProvider> VideoAdsManager::GetNextProvider() {
    if (currentListOfProviders.empty()) return nullptr;
    if (++currentProviderIndex >= static_cast<int>(currentListOfProviders.size())) {
        currentProviderIndex = -1;
        Log("VideoAdsManager GetNextProvider null");
        return nullptr;
    }
    const auto& next = currentListOfProviders[static_cast<std::size_t>(currentProviderIndex)];
    Log("VideoAdsManager GetNextProvider: " + next->id());
    return next;
}

// Compares addresses, not ids. The null test comes first because an unset member also holds null,
// and a null argument would otherwise match it. No match logs an error and gives an empty string.
std::string VideoAdsManager::GetProviderId(const VideoAdProvider* provider) const {
    if (provider && provider == _videoNetworkProvider.get()) return PROVIDER_VIDEO_NETWORK;
    if (provider && provider == _analyticsVideoProvider.get()) return PROVIDER_ANALYTICS_VIDEO;
    if (provider && provider == _inmobiVideoAdsProvider.get()) return PROVIDER_INMOBIVIDEOADS;
    LogError("VideoAdsManager GetProviderId() ERROR: Unknown provider");
    return {};
}

std::shared_ptr<VideoAdProvider> VideoAdsManager::GetProvider(const std::string& providerId) const {
    LogWarning("VideoAdsManager WARNING: Unknown provider id: " + providerId);
    return nullptr;
}

void VideoAdsManager::StopProvider() {
    Log("VideoAdsManager StopProvider");
    if (currentProvider && currentProvider->isInitialized()) currentProvider->StopProvider();
}

// Besides being initialized, the provider itself must say that it is stopped, so a running one is
// not resumed twice.
void VideoAdsManager::ResumeProvider() {
    Log("VideoAdsManager ResumeProvider");
    if (currentProvider && currentProvider->isInitialized() && currentProvider->IsStopped()) {
        currentProvider->ResumeProvider();
    }
}

bool VideoAdsManager::IsStopped() const {
    Log("VideoAdsManager IsStopped");
    return false;
}

// Without a current provider the change leaves only a log line.
void VideoAdsManager::OnPause(bool isPaused) {
    Log(std::string("VideoAdsManager OnPause ") + (isPaused ? "True" : "False"));
    if (!currentProvider) return;
    isPaused ? currentProvider->OnPause() : currentProvider->OnResume();
}

// An unexpected state is only logged. The takeover still counts, so the sound goes off whatever
// the state was.
void VideoAdsManager::OnProviderTakeoverBegan(VideoAdProvider& provider) {
    Log("VideoAdsManager: Provider " + ClassName(provider) + " began takeover");
    if (currentState != State::Initialized) {
        LogWarning("VideoAdsManager: Unexpected state in OnProviderTakeoverBegan (" +
                   EnumName(currentState) + ")");
    }
    currentState = State::TakeoverActive;
    MuteSound();
}

// Undoes OnProviderTakeoverBegan(). Here too a wrong state only warns, so the blocker is still
// lowered and the sound still restored.
void VideoAdsManager::OnProviderTakeoverEnded(VideoAdProvider& provider) {
    Log("VideoAdsManager: Provider " + ClassName(provider) + " ended takeover");
    if (currentState != State::TakeoverActive) {
        LogWarning("VideoAdsManager: Unexpected state in OnProviderTakeoverEnded (" +
                   EnumName(currentState) + ")");
    }
    currentState = State::Initialized;
    AdEvents::LowerBlocker();
    RestoreSound();
    _isVideoPlaying = false;
    // Asked for last, when the state, blocker and sound are back to normal.
    StartCachingVideo();
}

// Reports the outcome before VideoWatched() lowers the blocker. The sound is left to
// OnProviderTakeoverEnded().
void VideoAdsManager::OnProviderVideoWatched(VideoAdProvider& provider) {
    Log("VideoAdsManager: Provider " + ClassName(provider));
    currentState = State::Initialized;
    AdEvents::Report(OnVideoWatched, true);
    VideoWatched();
}

TaskHandle VideoAdsManager::FakeOnProviderVideoWatched() {
    return CoroutineUtil::StartCoroutine(FakeWatch(Ref(this)));
}

void VideoAdsManager::MuteSound() {
    Log("VideoAdsManager.MuteSound()");
    MuteSoundAndMusic();
}

void VideoAdsManager::RestoreSound() {
    Log("VideoAdsManager.RestoreSound()");
    AdEvents::RestoreSound();
}

// The common end of a real and a faked view.
void VideoAdsManager::VideoWatched() {
    Log("VideoWatched");
    _isVideoPlaying = false;
    AdEvents::LowerBlocker();
}

}  // namespace gorath
