#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/math/Color.h"
#include "base/reflect/Enum.h"

/// The configuration of the whole program. What can change is kept with the world.
namespace gorath::Globals {

GORATH_NAMED_ENUM(ServerState, LOCAL, TEST_CHEATS, TEST_NO_CHEATS, TEST_INTERNAL, DEV, LIVE,
                  STAGING);

/// The endpoints of one environment. Base addresses end in a slash.
struct ServerSettings {
    /// Appended to the user-data folder, so that environments do not share saves.
    std::string SaveTypePath;
    std::string ServerTypeString;
    /// Empty where the offline service answers.
    std::string SERVER_URL;
    std::string MASS_PUSH_NOTIFICATIONS_URL_DEFAULT;
    std::string ITEMMANAGER_URL_DEFAULT;
    std::string STATISTICS_URL_DEFAULT;
    std::string ONLINE_SETTINGS_URL;
    std::string VEXLO_AUTH_URL;
    int PROTOCOL_VERSION = 0;
};

/// LIVE at first. Change it only before the save store opens.
ServerState serverState();
void SetServerState(ServerState state);

/// Writable, because the online settings replace the endpoints of LIVE.
std::map<ServerState, ServerSettings>& settings();
/// Those of the selected environment.
ServerSettings& serverSettings();

/// Lifts the battle's costs and limits.
bool devMode();
void SetDevMode(bool value);

/// Whether battle events are recorded.
bool loggingEnabled();
void SetLoggingEnabled(bool value);

/// What the fade panel shows.
const std::string& loadingStatus();
void SetLoadingStatus(std::string status);

inline constexpr Color playerColorLocal{107 / 255.0f, 216 / 255.0f, 57 / 255.0f, 1};
inline constexpr Color playerColorRemote{242 / 255.0f, 96 / 255.0f, 23 / 255.0f, 1};

/// Seconds before the offline service reports a simulated failure.
inline constexpr float LOCALSERVER_DELAY = 0.5f;
inline constexpr const char* LAST_SEEN_BUNDLE_VERSION_KEY = "lastSeenBundleVersionKey";
inline constexpr bool DEBUG = false;
inline constexpr bool DEBUG_SKIP_VIDEO_ADS = false;

extern const std::vector<std::string> FACEBOOK_PERMISSIONS;

/// Stands in when the device gives no advertising identifier.
extern const std::string defaultAdvertisingId;
/// The countries of tiers 0 and 1, in upper case. Every other is tier 2.
extern const std::array<std::vector<std::string>, 2> adCountryTiers;

inline constexpr const char* AdMediationAppId = "gorath-mediation";
inline constexpr const char* VideoNetworkAppId = "gorath-video";
inline constexpr const char* VideoNetworkZoneId = "gorath-video-zone";
/// The application at the further interstitial network, and its rewarded video (none).
inline constexpr const char* InterstitialNetworkAppId = "gorath-interstitial";
inline constexpr const char* InterstitialNetworkRewardedAppId = "";
/// Debug switches of the interstitial rotation, off in shipped builds.
inline constexpr bool DEBUG_INTERSTITIAL_PROVIDERS = false;
inline constexpr bool DEBUG_INTERSTITIAL_PROVIDER_INMOBI = false;
inline constexpr const char* AttributionAppID = "com.vexlo.gorath";

const std::string& AttributionDevKey();
const std::string& AnalyticsApiKey();
const std::string& AnalyticsAdSpace();

/// An underage player gets the same placement in every tier.
std::string GetRewardedVideoPlacementIDs(int countryTier);
std::string GetInterstitialPlacementIDs(int countryTier);

}  // namespace gorath::Globals
