#include "app/OnlineSettingsValues.h"

#include <utility>

#include "app/settings/OnlineSettingsMorvendel.h"
#include "base/reflect/Fields.h"
#include "foundation/config/BuildSettings.h"
#include "foundation/config/Globals.h"

namespace gorath {

OnlineSettingsValues::Settings::Settings() {
    const BuildSettings& build = BuildSettings::current();
    serverURL = build.gameService.production;
    massPushNotificationsUrl = build.pushNotifications;
    itemManagerUrl = build.itemManager;
    statisticsUrl = build.statistics;
    vexloAuthUrl = build.login;
}

void OnlineSettingsValues::Settings::Describe(Fields<Settings>& fields) {
    fields.Add("interstitials_delay_seconds", &Settings::intestitialDelaySeconds);
    fields.Add("number_of_fails_for_interstitial", &Settings::interstitialNumberOfFails);
    fields.Add("interstitials_limit_per_hour", &Settings::interstitialLimitPerHour);
    fields.Add("interstitials_limit_per_day", &Settings::interstitialLimitPerDay);
    fields.Add("interstitial_providers_list_version", &Settings::interstitialProvidersListVersion);
    fields.Add("interstitial_provider_lock_on_time_limit",
               &Settings::interstitialProviderLockTimeLimit);
    fields.Add("interstitial_inmobi_priority", &Settings::interstitialInmobiPriority);
    fields.Add("interstitial_inmobi_weight", &Settings::interstitialInmobiWeight);
    fields.Add("videoads_providerlist", &Settings::videoProvidersList);
    fields.Add("inmobi_video_priority", &Settings::videoInmobiPriority);
    fields.Add("analytics_video_priority", &Settings::videoAnalyticsPriority);
    fields.Add("network_video_priority", &Settings::videoNetworkPriority);
    fields.Add("server_url", &Settings::serverURL);
    fields.Add("mass_push_notifications_url", &Settings::massPushNotificationsUrl);
    fields.Add("itemmanager_url", &Settings::itemManagerUrl);
    fields.Add("statistics_url", &Settings::statisticsUrl);
    fields.Add("vexlo_auth_url", &Settings::vexloAuthUrl);
    fields.Add("privacy_url", &Settings::privacyURL);
    fields.Add("support_url", &Settings::supportURL);
    fields.Add("update_app_url_ios", &Settings::updateAppUrlIos);
    fields.Add("rate_app_url_ios", &Settings::rateAppUrlIos);
    fields.Add("update_app_url_android", &Settings::updateAppUrlAndroid);
    fields.Add("rate_app_url_android", &Settings::rateAppUrlAndroid);
    fields.Add("morvendel_facebook_page", &Settings::morvendelFacebookPage);
    fields.Add("cdn_base_url", &Settings::cdnBaseUrl);
    fields.Add("cdn_cinematic_url", &Settings::cdnCinematicUrl);
    fields.Add("time_out_delay", &Settings::timeOutDelay);
    fields.Add("iap_manager_time_until_next_refresh", &Settings::iapManagerTimeUntilNextRefresh);
    fields.Add("time_out_asset_bundle_manager", &Settings::timeOutAssetBundleManager);
    fields.Add("statistics_maximum_send_time", &Settings::statisticsMaximumSendTime);
    fields.Add("statistics_request_time_window", &Settings::statisticsRequestTimeWindow);
    fields.Add("game_over_double_up", &Settings::gameOverDoubleUp);
    fields.Add("number_of_matches_to_display_fb_login", &Settings::numberOfMatchesToDisplayFBLogin);
    fields.Add("number_of_matches_to_display_fb_like", &Settings::numberOfMatchesToDisplayFBLike);
    fields.Add("number_of_matches_to_display_rate_app", &Settings::numberOfMatchesToDisplayRateApp);
    fields.Add("win_streak_to_display_rate_app", &Settings::winStreakToDisplayRateApp);
    fields.Add("number_of_matches_to_display_gorath_unlock",
               &Settings::numberOfMatchesToDisplayGorathUnlock);
    fields.Add("low_ping_threshold", &Settings::lowPingThreshold);
    fields.Add("max_allowed_low_ping_time", &Settings::maxAllowedLowPingTime);
    fields.Add("ping_check_url", &Settings::pingCheckUrl);
    fields.Add("offline_ping_interval", &Settings::offlinePingInterval);
    fields.Add("online_ping_interval", &Settings::onlinePingInterval);
    fields.Add("time_tolerance_offline", &Settings::timeToleranceOffline);
    fields.Add("time_tolerance_online", &Settings::timeToleranceOnline);
    fields.Add("ab_skip_tutorial", &Settings::abSkipTutorial);
    fields.Add("ab_purchase_removes_ads", &Settings::abPurchaseRemovesAds);
    fields.Add("ab_display_shopicon", &Settings::abDisplayShopIcons);
    fields.Add("ab_break_losing_streak", &Settings::abBreakLosingStreak);
}

GORATH_REGISTER(OnlineSettingsValues);

OnlineSettingsValues::Settings& OnlineSettingsValues::current() {
    const Ref<OnlineSettingsValues> values = instance();
    return values && values->onlineSettings ? values->onlineSettings->data()
                                            : World::Get<Settings>();
}

void OnlineSettingsValues::Init(Action<const DownloadResult&> downloadComplete) {
    onlineSettings = std::make_shared<OnlineSettingsMorvendel<Settings>>(
        Uri(Globals::serverSettings().ONLINE_SETTINGS_URL), "");
    onlineSettings->DownloadIfExpired(std::move(downloadComplete));
}

}  // namespace gorath
