/*
 * Binds the remote configuration to one `Settings` struct and hands it out. `Describe` ties each
 * JSON key from the header to the member it fills, `Init` builds a fresh downloader for that
 * struct and starts it, and `current` gives callers the downloader's data, or a `Settings` held by
 * `World` while there is no downloader. The URL defaults are read from the build settings and
 * serve as member initialisers of `Settings`, so they are looked up whenever one is constructed.
 */
#include "app/OnlineSettingsValues.h"

#include <utility>

#include "app/settings/OnlineSettingsMorvendel.h"
#include "base/reflect/Fields.h"
#include "foundation/config/BuildSettings.h"
#include "foundation/config/Globals.h"

namespace gorath {

// Takes the `production` entry and tests for no other environment, so a different server can reach
// `serverURL` only through the JSON or by direct assignment.
std::string OnlineSettingsValues::SERVER_URL_DEFAULT() {
    return BuildSettings::current().gameService.production;
}

std::string OnlineSettingsValues::MASS_PUSH_NOTIFICATIONS_URL_DEFAULT() {
    return BuildSettings::current().pushNotifications;
}

std::string OnlineSettingsValues::ITEMMANAGER_URL_DEFAULT() {
    return BuildSettings::current().itemManager;
}

std::string OnlineSettingsValues::STATISTICS_URL_DEFAULT() {
    return BuildSettings::current().statistics;
}

std::string OnlineSettingsValues::VEXLO_AUTH_URL_DEFAULT() {
    return BuildSettings::current().login;
}

// A setting takes part in reading and writing only through its line here. A member left out would
// still compile, but would keep its default whatever the JSON says. A new setting therefore needs
// a key, a default, a member and this pairing.
void OnlineSettingsValues::Settings::Describe(Fields<Settings>& fields) {
    fields.Add(INTERSTITIALS_DELAY_SECONDS, &Settings::intestitialDelaySeconds);
    fields.Add(NUMBER_OF_FAILS_FOR_INTERSTITIAL, &Settings::interstitialNumberOfFails);
    fields.Add(INTERSTITIALS_LIMIT_PER_HOUR, &Settings::interstitialLimitPerHour);
    fields.Add(INTERSTITIALS_LIMIT_PER_DAY, &Settings::interstitialLimitPerDay);
    fields.Add(INTERSTITIAL_PROVIDERS_LIST_VERSION, &Settings::interstitialProvidersListVersion);
    fields.Add(INTERSTITIAL_PROVIDER_LOCK_ON_TIME_LIMIT,
               &Settings::interstitialProviderLockTimeLimit);
    fields.Add(INTERSTITIAL_INMOBI_PRIORITY, &Settings::interstitialInmobiPriority);
    fields.Add(INTERSTITIAL_INMOBI_WEIGHT, &Settings::interstitialInmobiWeight);
    fields.Add(VIDEOADS_PROVIDERLIST, &Settings::videoProvidersList);
    // The video keys put the provider first, the interstitial keys above put it second:
    // `videoInmobiPriority` is read from `inmobi_video_priority`, `interstitialInmobiPriority`
    // from `interstitial_inmobi_priority`.
    fields.Add(INMOBI_VIDEO_PRIORITY, &Settings::videoInmobiPriority);
    fields.Add(ANALYTICS_VIDEO_PRIORITY, &Settings::videoAnalyticsPriority);
    fields.Add(NETWORK_VIDEO_PRIORITY, &Settings::videoNetworkPriority);
    fields.Add(SERVER_URL, &Settings::serverURL);
    fields.Add(PRIVACY_URL, &Settings::privacyURL);
    fields.Add(SUPPORT_URL, &Settings::supportURL);
    fields.Add(TIME_OUT_DELAY, &Settings::timeOutDelay);
    fields.Add(UPDATE_APP_URL_IOS, &Settings::updateAppUrlIos);
    fields.Add(RATE_APP_URL_IOS, &Settings::rateAppUrlIos);
    fields.Add(UPDATE_APP_URL_ANDROID, &Settings::updateAppUrlAndroid);
    fields.Add(RATE_APP_URL_ANDROID, &Settings::rateAppUrlAndroid);
    fields.Add(IAP_MANAGER_TIME_UNTIL_NEXT_REFRESH, &Settings::iapManagerTimeUntilNextRefresh);
    fields.Add(TIME_OUT_ASSET_BUNDLE_MANAGER, &Settings::timeOutAssetBundleManager);
    fields.Add(CDN_BASE_URL, &Settings::cdnBaseUrl);
    fields.Add(CDN_CINEMATIC_URL, &Settings::cdnCinematicUrl);
    fields.Add(GAME_OVER_DOUBLE_UP, &Settings::gameOverDoubleUp);
    fields.Add(MORVENDEL_FACEBOOK_PAGE, &Settings::morvendelFacebookPage);
    fields.Add(NUMBER_OF_MATCHES_TO_DISPLAY_FB_LOGIN, &Settings::numberOfMatchesToDisplayFBLogin);
    fields.Add(NUMBER_OF_MATCHES_TO_DISPLAY_FB_LIKE, &Settings::numberOfMatchesToDisplayFBLike);
    fields.Add(NUMBER_OF_MATCHES_TO_DISPLAY_RATE_APP, &Settings::numberOfMatchesToDisplayRateApp);
    fields.Add(STATISTICS_MAXIMUM_SEND_TIME, &Settings::statisticsMaximumSendTime);
    fields.Add(STATISTICS_REQUEST_TIME_WINDOW, &Settings::statisticsRequestTimeWindow);
    fields.Add(LOW_PING_THRESHOLD, &Settings::lowPingThreshold);
    fields.Add(MAX_ALLOWED_LOW_PING_TIME, &Settings::maxAllowedLowPingTime);
    fields.Add(PING_CHECK_URL, &Settings::pingCheckUrl);
    fields.Add(MASS_PUSH_NOTIFICATIONS_URL, &Settings::massPushNotificationsUrl);
    fields.Add(ITEMMANAGER_URL, &Settings::itemManagerUrl);
    fields.Add(STATISTICS_URL, &Settings::statisticsUrl);
    fields.Add(VEXLO_AUTH_URL, &Settings::vexloAuthUrl);
    fields.Add(WIN_STREAK_TO_DISPLAY_RATE_APP, &Settings::winStreakToDisplayRateApp);
    fields.Add(NUMBER_OF_MATCHES_TO_DISPLAY_GORATH_UNLOCK,
               &Settings::numberOfMatchesToDisplayGorathUnlock);
    fields.Add(OFFLINE_PING_INTERVAL, &Settings::offlinePingInterval);
    fields.Add(ONLINE_PING_INTERVAL, &Settings::onlinePingInterval);
    fields.Add(TIME_TOLERANCE_OFFLINE, &Settings::timeToleranceOffline);
    fields.Add(TIME_TOLERANCE_ONLINE, &Settings::timeToleranceOnline);
    fields.Add(AB_SKIP_TUTORIAL, &Settings::abSkipTutorial);
    fields.Add(AB_PURCHASE_REMOVES_ADS, &Settings::abPurchaseRemovesAds);
    fields.Add(AB_DISPLAY_SHOPICON, &Settings::abDisplayShopIcons);
    fields.Add(AB_BREAK_LOSING_STREAK, &Settings::abBreakLosingStreak);
}

GORATH_REGISTER(OnlineSettingsValues);

// Falls back both when there is no instance and when the instance has not run `Init`, so callers
// need no null check. Nothing here copies the fallback into the downloader, so a change made
// through this reference before `Init` is not carried over.
OnlineSettingsValues::Settings& OnlineSettingsValues::current() {
    const Ref<OnlineSettingsValues> values = instance();
    return values && values->onlineSettings ? values->onlineSettings->data()
                                            : World::Get<Settings>();
}

void OnlineSettingsValues::Init(Action<const DownloadResult&> downloadComplete) {
    // The previous downloader is released here, and its data goes with it unless someone else
    // shares the pointer. A reference kept from `current` must not be used past this point.
    onlineSettings = std::make_shared<OnlineSettingsMorvendel<Settings>>(
        Uri(Globals::serverSettings().ONLINE_SETTINGS_URL), "");
    // Comes after the assignment, so that a callback that calls `current`, even one fired before
    // this call returns, already gets the new object.
    onlineSettings->DownloadIfExpired(std::move(downloadComplete));
}

}  // namespace gorath
