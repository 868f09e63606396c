/*
 * Declares the settings that the game can take from an online document, together with the values
 * it uses without one. Each setting is spread over a key constant, a default and a member of
 * `Settings`: the member starts from the default, and a usable JSON value under the key overwrites
 * it. `Init` has to run before downloaded values can appear, while `current` can be called before
 * or after it. Code that needs a setting should ask `current` each time instead of keeping the
 * reference, since `Init` swaps the object behind it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/singletons/Monoton.h"

namespace gorath {

// The name alone is enough here, as the type appears only by reference in the signature of the
// callback.
class DownloadResult;
// Declared instead of included, so that files which only read settings need not compile the
// downloader. `std::shared_ptr` accepts an incomplete type for a member; `Init`, which creates the
// object, needs the full definition, and its source file includes it.
template <class T>
class OnlineSettingsMorvendel;

/// The remote configuration: what can be changed for every player without an update.
class OnlineSettingsValues : public Monoton<OnlineSettingsValues> {
public:
    static constexpr const char* singletonObjectName = "OnlineSettingsValues";

    // The JSON key of each setting, then its default.
    static constexpr const char* INTERSTITIALS_DELAY_SECONDS = "interstitials_delay_seconds";
    // The strings are a contract with the stored JSON. If one changes here, a value saved or
    // published under the old key is no longer found and the default returns without an error.
    // Renaming the constant or the member leaves the data alone.
    static constexpr const char* NUMBER_OF_FAILS_FOR_INTERSTITIAL =
        "number_of_fails_for_interstitial";
    static constexpr const char* INTERSTITIALS_LIMIT_PER_HOUR = "interstitials_limit_per_hour";
    static constexpr const char* INTERSTITIALS_LIMIT_PER_DAY = "interstitials_limit_per_day";
    static constexpr const char* INTERSTITIAL_PROVIDERS_LIST_VERSION =
        "interstitial_providers_list_version";
    static constexpr const char* INTERSTITIAL_PROVIDER_LOCK_ON_TIME_LIMIT =
        "interstitial_provider_lock_on_time_limit";
    static constexpr const char* INTERSTITIAL_INMOBI_PRIORITY = "interstitial_inmobi_priority";
    static constexpr const char* INTERSTITIAL_INMOBI_WEIGHT = "interstitial_inmobi_weight";
    static constexpr const char* VIDEOADS_PROVIDERLIST = "videoads_providerlist";
    static constexpr const char* INMOBI_VIDEO_PRIORITY = "inmobi_video_priority";
    static constexpr const char* ANALYTICS_VIDEO_PRIORITY = "analytics_video_priority";
    static constexpr const char* NETWORK_VIDEO_PRIORITY = "network_video_priority";
    static constexpr const char* SERVER_URL = "server_url";
    static constexpr const char* PRIVACY_URL = "privacy_url";
    static constexpr const char* SUPPORT_URL = "support_url";
    static constexpr const char* TIME_OUT_DELAY = "time_out_delay";
    static constexpr const char* UPDATE_APP_URL_IOS = "update_app_url_ios";
    static constexpr const char* RATE_APP_URL_IOS = "rate_app_url_ios";
    static constexpr const char* UPDATE_APP_URL_ANDROID = "update_app_url_android";
    static constexpr const char* RATE_APP_URL_ANDROID = "rate_app_url_android";
    static constexpr const char* IAP_MANAGER_TIME_UNTIL_NEXT_REFRESH =
        "iap_manager_time_until_next_refresh";
    static constexpr const char* TIME_OUT_ASSET_BUNDLE_MANAGER = "time_out_asset_bundle_manager";
    static constexpr const char* CDN_BASE_URL = "cdn_base_url";
    static constexpr const char* CDN_CINEMATIC_URL = "cdn_cinematic_url";
    static constexpr const char* GAME_OVER_DOUBLE_UP = "game_over_double_up";
    static constexpr const char* MORVENDEL_FACEBOOK_PAGE = "morvendel_facebook_page";
    static constexpr const char* NUMBER_OF_MATCHES_TO_DISPLAY_FB_LOGIN =
        "number_of_matches_to_display_fb_login";
    static constexpr const char* NUMBER_OF_MATCHES_TO_DISPLAY_FB_LIKE =
        "number_of_matches_to_display_fb_like";
    static constexpr const char* NUMBER_OF_MATCHES_TO_DISPLAY_RATE_APP =
        "number_of_matches_to_display_rate_app";
    static constexpr const char* STATISTICS_MAXIMUM_SEND_TIME = "statistics_maximum_send_time";
    static constexpr const char* STATISTICS_REQUEST_TIME_WINDOW = "statistics_request_time_window";
    static constexpr const char* LOW_PING_THRESHOLD = "low_ping_threshold";
    static constexpr const char* MAX_ALLOWED_LOW_PING_TIME = "max_allowed_low_ping_time";
    // A document that names a page under this key replaces the answer given on the device, and
    // from then on the check depends on that page being reachable.
    static constexpr const char* PING_CHECK_URL = "ping_check_url";
    static constexpr const char* MASS_PUSH_NOTIFICATIONS_URL = "mass_push_notifications_url";
    static constexpr const char* ITEMMANAGER_URL = "itemmanager_url";
    static constexpr const char* STATISTICS_URL = "statistics_url";
    static constexpr const char* VEXLO_AUTH_URL = "vexlo_auth_url";
    static constexpr const char* WIN_STREAK_TO_DISPLAY_RATE_APP = "win_streak_to_display_rate_app";
    static constexpr const char* NUMBER_OF_MATCHES_TO_DISPLAY_GORATH_UNLOCK =
        "number_of_matches_to_display_gorath_unlock";
    static constexpr const char* OFFLINE_PING_INTERVAL = "offline_ping_interval";
    static constexpr const char* ONLINE_PING_INTERVAL = "online_ping_interval";
    static constexpr const char* TIME_TOLERANCE_OFFLINE = "time_tolerance_offline";
    static constexpr const char* TIME_TOLERANCE_ONLINE = "time_tolerance_online";
    static constexpr const char* AB_SKIP_TUTORIAL = "ab_skip_tutorial";
    static constexpr const char* AB_PURCHASE_REMOVES_ADS = "ab_purchase_removes_ads";
    // Singular in the key, plural in the member `abDisplayShopIcons`; a search for one form misses
    // the other.
    static constexpr const char* AB_DISPLAY_SHOPICON = "ab_display_shopicon";
    static constexpr const char* AB_BREAK_LOSING_STREAK = "ab_break_losing_streak";

    // The defaults from here on count only where the JSON has no usable value. Changing one takes
    // a new build, and has no effect for players whose document already holds the key.
    static constexpr std::uint32_t INTERSTITIALS_DELAY_SECONDS_DEFAULT = 10;
    static constexpr std::uint32_t NUMBER_OF_FAILS_FOR_INTERSTITIAL_DEFAULT = 1;
    // The hourly and daily limits work as a pair: with the defaults, 5 an hour reaches the 20 of a
    // day after four full hours. An hourly value above the daily one would never be the tighter
    // limit.
    static constexpr std::uint32_t INTERSTITIALS_LIMIT_PER_HOUR_DEFAULT = 5;
    static constexpr std::uint32_t INTERSTITIALS_LIMIT_PER_DAY_DEFAULT = 20;
    static constexpr int INTERSTITIAL_PROVIDERS_LIST_VERSION_DEFAULT = 1;
    static constexpr std::uint32_t INTERSTITIAL_PROVIDER_LOCK_ON_TIME_LIMIT_DEFAULT = 72000;
    // Priority and weight are two separate numbers here, each with its own key. The video settings
    // below keep two numbers in a single string instead, so the two groups cannot share one
    // reader.
    static constexpr int INTERSTITIAL_INMOBI_PRIORITY_DEFAULT = 1;
    static constexpr int INTERSTITIAL_INMOBI_WEIGHT_DEFAULT = 100;
    // Provider names with a comma and no space between them. The default lists two, `network` and
    // `analytics`; inmobi has a video priority of its own but is not in this list.
    static constexpr const char* VIDEOADS_PROVIDERLIST_DEFAULT = "network,analytics";
    // Held as plain text that `Settings` does not take apart. Any string is therefore of the right
    // kind, and a malformed pair from the JSON is kept, not replaced by the default; the code that
    // splits it has to cope with that.
    static constexpr const char* INMOBI_VIDEO_PRIORITY_DEFAULT = "4;100";
    static constexpr const char* ANALYTICS_VIDEO_PRIORITY_DEFAULT = "2;100";
    static constexpr const char* NETWORK_VIDEO_PRIORITY_DEFAULT = "1;70";
    /// SERVER_URL_DEFAULT and the four beside it come from the build settings of the live
    /// environment.
    static std::string SERVER_URL_DEFAULT();
    static constexpr const char* PRIVACY_URL_DEFAULT = "https://www.gorath.invalid/privacy";
    static constexpr const char* SUPPORT_URL_DEFAULT =
        "https://www.gorath.invalid/support/morvendel";
    static constexpr int TIME_OUT_DELAY_DEFAULT = 10;
    static constexpr const char* UPDATE_APP_URL_IOS_DEFAULT =
        "https://ios.store.invalid/app/gorath";
    // The `itms-apps` scheme opens the App Store app directly, where the `https` address of the
    // update link is an ordinary web link. The Android pair is built the same way, with `market`
    // for rating.
    static constexpr const char* RATE_APP_URL_IOS_DEFAULT =
        "itms-apps://ios.store.invalid/app/gorath/reviews";
    static constexpr const char* UPDATE_APP_URL_ANDROID_DEFAULT =
        "https://android.store.invalid/store/apps/details?id=com.vexlo.gorath";
    static constexpr const char* RATE_APP_URL_ANDROID_DEFAULT =
        "market://details?id=com.vexlo.gorath";
    static constexpr int IAP_MANAGER_TIME_UNTIL_NEXT_REFRESH_DEFAULT = 300;
    static constexpr int TIME_OUT_ASSET_BUNDLE_MANAGER_DEFAULT = 60;
    // Written without a slash at the end. A value published online has to keep that form to be
    // interchangeable with this one.
    static constexpr const char* CDN_BASE_URL_DEFAULT = "https://cdn.gorath.invalid/assetbundles";
    static constexpr const char* CDN_CINEMATIC_URL_DEFAULT =
        "https://cdn.gorath.invalid/cinematic/intro.mp4";
    static constexpr int GAME_OVER_DOUBLE_UP_DEFAULT = 0;
    static constexpr const char* MORVENDEL_FACEBOOK_PAGE_DEFAULT = "https://social.invalid/gorath";
    // The three match counts rise in steps of five, 15, 20 and 25, so with the defaults these
    // thresholds are reached at different matches. Values from the JSON are not checked against
    // each other.
    static constexpr int NUMBER_OF_MATCHES_TO_DISPLAY_FB_LOGIN_DEFAULT = 15;
    static constexpr int NUMBER_OF_MATCHES_TO_DISPLAY_FB_LIKE_DEFAULT = 20;
    static constexpr int NUMBER_OF_MATCHES_TO_DISPLAY_RATE_APP_DEFAULT = 25;
    static constexpr int STATISTICS_MAXIMUM_SEND_TIME_DEFAULT = 3;
    static constexpr int STATISTICS_REQUEST_TIME_WINDOW_DEFAULT = 2;
    // In milliseconds, whereas the next limit is in seconds: 350 is 0.35 seconds and 10 is ten
    // seconds. The two cannot be compared without a factor of 1000.
    static constexpr int LOW_PING_THRESHOLD_DEFAULT = 350;
    static constexpr int MAX_ALLOWED_LOW_PING_TIME_DEFAULT = 10;
    // Answered on the device itself, so that a build with no page of its own to reach still
    // plays against the computer; the online settings name a real page to watch the network.
    static constexpr const char* PING_CHECK_URL_DEFAULT = "data:,alive";
    // Functions and not constants, because a string taken from the build settings is known only at
    // run time. The names do not all match their source: `VEXLO_AUTH_URL_DEFAULT` returns the
    // entry called `login`.
    static std::string MASS_PUSH_NOTIFICATIONS_URL_DEFAULT();
    static std::string ITEMMANAGER_URL_DEFAULT();
    static std::string STATISTICS_URL_DEFAULT();
    static std::string VEXLO_AUTH_URL_DEFAULT();
    static constexpr int WIN_STREAK_TO_DISPLAY_RATE_APP_DEFAULT = 3;
    static constexpr int NUMBER_OF_MATCHES_TO_DISPLAY_GORATH_UNLOCK_DEFAULT = 25;
    // Interval and tolerance are chosen together. Offline the tolerance is 10 for an interval of
    // 5, online 1 for an interval of 0.5, so both modes allow two intervals. Raising an interval
    // alone shrinks that margin, and an interval above its tolerance leaves none.
    static constexpr float OFFLINE_PING_INTERVAL_DEFAULT = 5;
    static constexpr float ONLINE_PING_INTERVAL_DEFAULT = 0.5f;
    static constexpr float TIME_TOLERANCE_OFFLINE_DEFAULT = 10;
    static constexpr float TIME_TOLERANCE_ONLINE_DEFAULT = 1;
    // The `AB_` settings are numbers and not booleans, so the document can tell more than two
    // groups apart without a change of type. Zero is the value for a player whose document lacks
    // the key.
    static constexpr int AB_SKIP_TUTORIAL_DEFAULT = 0;
    static constexpr int AB_PURCHASE_REMOVES_ADS_DEFAULT = 0;
    static constexpr int AB_DISPLAY_SHOPICON_DEFAULT = 0;
    static constexpr int AB_BREAK_LOSING_STREAK_DEFAULT = 0;

    /// Every setting, read from and written to JSON under its key; a key that is missing, or holds
    /// a value of the wrong kind, leaves the default.
    struct Settings {
        // Static because it works with pointers to members and needs no object, so one list of
        // pairs serves every `Settings`.
        static void Describe(Fields<Settings>& fields);

        // Spelled `intestitial` here and `interstitials` in the key. Only `Describe` links the
        // two, so a rename has to be made there and in the callers, while the JSON stays as it is.
        std::uint32_t intestitialDelaySeconds = INTERSTITIALS_DELAY_SECONDS_DEFAULT;
        // Unsigned, like the delay and the limits around it. Taking a larger count from one of
        // these wraps round instead of going negative, 5 - 6 giving 4294967295, so compare before
        // subtracting.
        std::uint32_t interstitialNumberOfFails = NUMBER_OF_FAILS_FOR_INTERSTITIAL_DEFAULT;
        std::uint32_t interstitialLimitPerHour = INTERSTITIALS_LIMIT_PER_HOUR_DEFAULT;
        std::uint32_t interstitialLimitPerDay = INTERSTITIALS_LIMIT_PER_DAY_DEFAULT;
        int interstitialProvidersListVersion = INTERSTITIAL_PROVIDERS_LIST_VERSION_DEFAULT;
        std::uint32_t interstitialProviderLockTimeLimit =
            INTERSTITIAL_PROVIDER_LOCK_ON_TIME_LIMIT_DEFAULT;
        int interstitialInmobiPriority = INTERSTITIAL_INMOBI_PRIORITY_DEFAULT;
        int interstitialInmobiWeight = INTERSTITIAL_INMOBI_WEIGHT_DEFAULT;
        std::string videoProvidersList = VIDEOADS_PROVIDERLIST_DEFAULT;
        std::string videoInmobiPriority = INMOBI_VIDEO_PRIORITY_DEFAULT;
        std::string videoAnalyticsPriority = ANALYTICS_VIDEO_PRIORITY_DEFAULT;
        std::string videoNetworkPriority = NETWORK_VIDEO_PRIORITY_DEFAULT;
        // Calls the function at each construction, unlike the literals around it. The build
        // settings must therefore be readable before the first `Settings` is made, and an object
        // made earlier does not follow later changes to them.
        std::string serverURL = SERVER_URL_DEFAULT();
        std::string privacyURL = PRIVACY_URL_DEFAULT;
        std::string supportURL = SUPPORT_URL_DEFAULT;
        int timeOutDelay = TIME_OUT_DELAY_DEFAULT;
        std::string updateAppUrlIos = UPDATE_APP_URL_IOS_DEFAULT;
        std::string rateAppUrlIos = RATE_APP_URL_IOS_DEFAULT;
        std::string updateAppUrlAndroid = UPDATE_APP_URL_ANDROID_DEFAULT;
        std::string rateAppUrlAndroid = RATE_APP_URL_ANDROID_DEFAULT;
        int iapManagerTimeUntilNextRefresh = IAP_MANAGER_TIME_UNTIL_NEXT_REFRESH_DEFAULT;
        int timeOutAssetBundleManager = TIME_OUT_ASSET_BUNDLE_MANAGER_DEFAULT;
        std::string cdnBaseUrl = CDN_BASE_URL_DEFAULT;
        std::string cdnCinematicUrl = CDN_CINEMATIC_URL_DEFAULT;
        int gameOverDoubleUp = GAME_OVER_DOUBLE_UP_DEFAULT;
        std::string morvendelFacebookPage = MORVENDEL_FACEBOOK_PAGE_DEFAULT;
        int numberOfMatchesToDisplayFBLogin = NUMBER_OF_MATCHES_TO_DISPLAY_FB_LOGIN_DEFAULT;
        int numberOfMatchesToDisplayFBLike = NUMBER_OF_MATCHES_TO_DISPLAY_FB_LIKE_DEFAULT;
        int numberOfMatchesToDisplayRateApp = NUMBER_OF_MATCHES_TO_DISPLAY_RATE_APP_DEFAULT;
        int statisticsMaximumSendTime = STATISTICS_MAXIMUM_SEND_TIME_DEFAULT;
        int statisticsRequestTimeWindow = STATISTICS_REQUEST_TIME_WINDOW_DEFAULT;
        /// In milliseconds; the other limits of the link watch are in seconds.
        int lowPingThreshold = LOW_PING_THRESHOLD_DEFAULT;
        int maxAllowedLowPingTime = MAX_ALLOWED_LOW_PING_TIME_DEFAULT;
        /// The default needs no network, so that a computer match can be played anywhere.
        std::string pingCheckUrl = PING_CHECK_URL_DEFAULT;
        std::string massPushNotificationsUrl = MASS_PUSH_NOTIFICATIONS_URL_DEFAULT();
        std::string itemManagerUrl = ITEMMANAGER_URL_DEFAULT();
        std::string statisticsUrl = STATISTICS_URL_DEFAULT();
        std::string vexloAuthUrl = VEXLO_AUTH_URL_DEFAULT();
        int winStreakToDisplayRateApp = WIN_STREAK_TO_DISPLAY_RATE_APP_DEFAULT;
        int numberOfMatchesToDisplayGorathUnlock =
            NUMBER_OF_MATCHES_TO_DISPLAY_GORATH_UNLOCK_DEFAULT;
        // The intervals have to stay `float`: as an `int`, the online default of 0.5 would become
        // 0.
        float offlinePingInterval = OFFLINE_PING_INTERVAL_DEFAULT;
        float onlinePingInterval = ONLINE_PING_INTERVAL_DEFAULT;
        float timeToleranceOffline = TIME_TOLERANCE_OFFLINE_DEFAULT;
        float timeToleranceOnline = TIME_TOLERANCE_ONLINE_DEFAULT;
        int abSkipTutorial = AB_SKIP_TUTORIAL_DEFAULT;
        int abPurchaseRemovesAds = AB_PURCHASE_REMOVES_ADS_DEFAULT;
        int abDisplayShopIcons = AB_DISPLAY_SHOPICON_DEFAULT;
        int abBreakLosingStreak = AB_BREAK_LOSING_STREAK_DEFAULT;
    };

    /// The settings in force: downloaded, cached or built in. They last until the next `Init`.
    static Settings& current();

    /// Reads the cache anew, and asks the selected environment's service if that has expired.
    void Init(Action<const DownloadResult&> downloadComplete);

    /// Null before the first `Init`.
    std::shared_ptr<OnlineSettingsMorvendel<Settings>> onlineSettings;
};

}  // namespace gorath
