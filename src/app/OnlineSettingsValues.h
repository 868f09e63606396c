#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/singletons/Monoton.h"

namespace gorath {

class DownloadResult;
template <class T>
class OnlineSettingsMorvendel;

/// The remote configuration: what can be changed for every player without an update.
class OnlineSettingsValues : public Monoton<OnlineSettingsValues> {
public:
    struct Settings {
        Settings();
        static void Describe(Fields<Settings>& fields);

        // Advertising.
        std::uint32_t intestitialDelaySeconds = 10;
        std::uint32_t interstitialNumberOfFails = 1;
        std::uint32_t interstitialLimitPerHour = 5;
        std::uint32_t interstitialLimitPerDay = 20;
        int interstitialProvidersListVersion = 1;
        std::uint32_t interstitialProviderLockTimeLimit = 72000;
        int interstitialInmobiPriority = 1;
        int interstitialInmobiWeight = 100;
        std::string videoProvidersList = "network,analytics";
        std::string videoInmobiPriority = "4;100";
        std::string videoAnalyticsPriority = "2;100";
        std::string videoNetworkPriority = "1;70";

        // The endpoints of the live environment; by default those of the build settings.
        std::string serverURL;
        std::string massPushNotificationsUrl;
        std::string itemManagerUrl;
        std::string statisticsUrl;
        std::string vexloAuthUrl;

        // Links and content.
        std::string privacyURL = "https://www.gorath.invalid/privacy";
        std::string supportURL = "https://www.gorath.invalid/support/morvendel";
        std::string updateAppUrlIos = "https://ios.store.invalid/app/gorath";
        std::string rateAppUrlIos = "itms-apps://ios.store.invalid/app/gorath/reviews";
        std::string updateAppUrlAndroid =
            "https://android.store.invalid/store/apps/details?id=com.vexlo.gorath";
        std::string rateAppUrlAndroid = "market://details?id=com.vexlo.gorath";
        std::string morvendelFacebookPage = "https://social.invalid/gorath";
        std::string cdnBaseUrl = "https://cdn.gorath.invalid/assetbundles";
        std::string cdnCinematicUrl = "https://cdn.gorath.invalid/cinematic/intro.mp4";

        // Time limits, in seconds.
        int timeOutDelay = 10;
        int iapManagerTimeUntilNextRefresh = 300;
        int timeOutAssetBundleManager = 60;
        int statisticsMaximumSendTime = 3;
        int statisticsRequestTimeWindow = 2;

        // What the menus offer, and when.
        int gameOverDoubleUp = 0;
        int numberOfMatchesToDisplayFBLogin = 15;
        int numberOfMatchesToDisplayFBLike = 20;
        int numberOfMatchesToDisplayRateApp = 25;
        int winStreakToDisplayRateApp = 3;
        int numberOfMatchesToDisplayGorathUnlock = 25;

        // The link watch of a match. The threshold is in milliseconds, the rest in seconds.
        int lowPingThreshold = 350;
        int maxAllowedLowPingTime = 10;
        /// The default needs no network, so that a computer match can be played anywhere.
        std::string pingCheckUrl = "data:,alive";
        float offlinePingInterval = 5;
        float onlinePingInterval = 0.5f;
        float timeToleranceOffline = 10;
        float timeToleranceOnline = 1;

        // The share of players in each trial, in percent.
        int abSkipTutorial = 0;
        int abPurchaseRemovesAds = 0;
        int abDisplayShopIcons = 0;
        int abBreakLosingStreak = 0;
    };

    /// The settings in force: downloaded, cached or built in. They last until the next `Init`.
    static Settings& current();

    /// Reads the cache anew, and asks the selected environment's service if that has expired.
    void Init(Action<const DownloadResult&> downloadComplete);

    /// Null before the first `Init`.
    std::shared_ptr<OnlineSettingsMorvendel<Settings>> onlineSettings;
};

}  // namespace gorath
