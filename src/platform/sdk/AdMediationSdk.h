#pragma once

#include <memory>
#include <set>
#include <string>

#include "base/Action.h"

namespace gorath {

/// What an ad network says of one ad that it showed, or failed to show.
struct AdImpression {
    std::string advertiserDomain;
    std::string campaignId;
    std::string countryCode;
    std::string demandSource;
};

/// The ad-mediation SDK as the game sees it: placements of rewarded videos and interstitials,
/// each loaded, then shown, with its events told to a listener on the main thread.
///
/// As it stands it is the local stand-in. As shipped it never has an ad: every load is answered
/// unavailable. A test fills it and picks how the next ads end. A platform that has the real SDK
/// installs a class derived from this.
class AdMediationSdk {
public:
    /// Hears one kind of ad's events, on the main thread.
    class AdListener {
    public:
        virtual ~AdListener() = default;
        virtual void OnShow(const std::string& placementId, const AdImpression& impression) = 0;
        virtual void OnClick(const std::string& placementId) = 0;
        virtual void OnHide(const std::string& placementId) = 0;
        virtual void OnShowFailure(const std::string& placementId,
                                   const AdImpression& impression) = 0;
        virtual void OnAvailable(const std::string& placementId) = 0;
        virtual void OnUnavailable(const std::string& placementId) = 0;
        virtual void OnRequestStart(const std::string& placementId) = 0;
    };

    /// A rewarded video also ends, watched to the end or not.
    class RewardedListener : public AdListener {
    public:
        virtual void OnCompletion(const std::string& placementId, bool userRewarded) = 0;
    };

    using InterstitialListener = AdListener;

    /// How the stand-in's next shown ad ends.
    enum class Outcome { Watched, Skipped, Clicked, FailsToShow };

    static AdMediationSdk& instance();
    static void Install(std::unique_ptr<AdMediationSdk> sdk);

    virtual ~AdMediationSdk() = default;

    virtual void SetDebugLogging(bool enabled) { isDebugLogging = enabled; }
    /// `usPrivacy` is the IAB US-privacy string.
    virtual void SetConsent(bool gdprConsent, const std::string& usPrivacy);
    virtual void Start(const std::string& appId) { startedWith = appId; }
    bool isStarted() const { return !startedWith.empty(); }

    /// Null clears. The listeners must outlive the SDK or be cleared.
    virtual void SetRewardedListener(RewardedListener* listener) { rewarded = listener; }
    virtual void SetInterstitialListener(InterstitialListener* listener) {
        interstitial = listener;
    }

    virtual void RequestRewarded(const std::string& placementId);
    virtual bool IsRewardedReady(const std::string& placementId) const;
    virtual void ShowRewarded(const std::string& placementId);
    virtual void RequestInterstitial(const std::string& placementId);
    virtual bool IsInterstitialReady(const std::string& placementId) const;
    virtual void ShowInterstitial(const std::string& placementId);

    // The stand-in's script and what it was told.
    /// Whether loads find an ad.
    bool hasFill = false;
    Outcome nextOutcome = Outcome::Watched;
    AdImpression impression{"ads.invalid", "campaign", "US", "stand-in"};
    bool isDebugLogging = false;
    bool gdprConsent = false;
    std::string usPrivacy;
    std::string startedWith;
    int requests = 0;

private:
    void Load(const std::string& placementId, bool isRewarded);
    void Play(const std::string& placementId, bool isRewarded);

    RewardedListener* rewarded = nullptr;
    InterstitialListener* interstitial = nullptr;
    std::set<std::string> ready;
};

}  // namespace gorath
