/*
 * Imitates an ad SDK in memory: a load marks a placement as ready when hasFill is set, a show uses
 * up that mark, and the listener hears of each in the next frame. Rewarded videos and
 * interstitials share Load, Play and one set of ready placements; they differ in the listener told
 * and in the completion event. The SDK in use is held by the World, and Install replaces it.
 */
#include "platform/sdk/AdMediationSdk.h"

#include "engine/scene/World.h"
#include "foundation/flow/CoroutineUtil.h"

namespace gorath {
namespace {

struct InstalledAdMediation {
    std::unique_ptr<AdMediationSdk> sdk = std::make_unique<AdMediationSdk>();
};

/// Answers in the next frame, as a network would: a caller that sets its handler just after
/// asking still hears the answer.
Task Deliver(Action<> answer) {
    co_await NextFrame();
    answer();
}

void Later(Action<> answer) {
    CoroutineUtil::StartCoroutine(Deliver(std::move(answer)));
}

}  // namespace

AdMediationSdk& AdMediationSdk::instance() {
    return *World::Get<InstalledAdMediation>().sdk;
}

void AdMediationSdk::Install(std::unique_ptr<AdMediationSdk> sdk) {
    // Destroys the previous SDK, so references from an earlier instance() end here. Null must not
    // be passed, as instance() dereferences the pointer.
    World::Get<InstalledAdMediation>().sdk = std::move(sdk);
}

void AdMediationSdk::SetConsent(bool consent, const std::string& privacy) {
    gdprConsent = consent;
    usPrivacy = privacy;
}

void AdMediationSdk::RequestRewarded(const std::string& placementId) {
    Load(placementId, true);
}

void AdMediationSdk::RequestInterstitial(const std::string& placementId) {
    Load(placementId, false);
}

bool AdMediationSdk::IsRewardedReady(const std::string& placementId) const {
    return ready.contains(placementId);
}

bool AdMediationSdk::IsInterstitialReady(const std::string& placementId) const {
    return ready.contains(placementId);
}

void AdMediationSdk::ShowRewarded(const std::string& placementId) {
    Play(placementId, true);
}

void AdMediationSdk::ShowInterstitial(const std::string& placementId) {
    Play(placementId, false);
}

void AdMediationSdk::Load(const std::string& placementId, bool isRewarded) {
    ++requests;
    Later([this, placementId, isRewarded] {
        // hasFill is read when the answer is delivered, not when the load is asked for. The mark
        // is set before OnAvailable, so a listener may show the ad from within that call. Loading
        // a placement twice still gives one show.
        if (hasFill) ready.insert(placementId);
        AdListener* listener = isRewarded ? rewarded : interstitial;
        if (!listener) return;
        listener->OnRequestStart(placementId);
        hasFill ? listener->OnAvailable(placementId) : listener->OnUnavailable(placementId);
    });
}

void AdMediationSdk::Play(const std::string& placementId, bool isRewarded) {
    // The mark is erased first, so even an ad set to FailsToShow is used up and needs a new load.
    // A placement that was not loaded erases 0 entries and ends in OnShowFailure.
    const bool isShown = ready.erase(placementId) > 0 && nextOutcome != Outcome::FailsToShow;
    // Copied now, so that changing nextOutcome before the next frame affects later shows only.
    const Outcome outcome = nextOutcome;
    Later([this, placementId, isRewarded, isShown, outcome] {
        AdListener* listener = isRewarded ? rewarded : interstitial;
        if (!listener) return;
        if (!isShown) return listener->OnShowFailure(placementId, impression);
        listener->OnShow(placementId, impression);
        if (outcome == Outcome::Clicked) listener->OnClick(placementId);
        // Only Skipped withholds the reward. A rewarded video with Clicked gives OnShow, OnClick,
        // OnCompletion with true, then OnHide.
        if (isRewarded) rewarded->OnCompletion(placementId, outcome != Outcome::Skipped);
        listener->OnHide(placementId);
    });
}

}  // namespace gorath
