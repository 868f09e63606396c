/*
 * Answers global questions about the running game: which server it talks to, which switches are
 * on, and which keys and advert placements apply. The mutable switches and the table of server
 * settings are kept by the world, each created on first use, and creating the table reads
 * `BuildSettings`, so that first use can throw as loading does. `serverSettings` joins the two by
 * looking up the present state in the table.
 */
#include "foundation/config/Globals.h"

#include <array>
#include <utility>

#include "engine/scene/World.h"
#include "foundation/config/AdPlacements.h"
#include "foundation/config/BuildSettings.h"
#include "platform/consent/AgeGateManager.h"

namespace gorath::Globals {
namespace {

constexpr int protocolVersion = 9;

// A new world starts on the live servers with developer mode and logging off.
struct Switches {
    ServerState serverState = ServerState::LIVE;
    bool devMode = false;
    bool loggingEnabled = false;
    std::string loadingStatus;
};

struct Environments {
    Environments() {
        using enum ServerState;
        const BuildSettings::GameService& service = build.gameService;
        // Several states share values on purpose of the lookup: both test states have one name and
        // save path but different servers, while `TEST_CHEATS` and `DEV` share a server but differ
        // in save path and statistics.
        Add(LIVE, "live", "/LIVE/", service.production, build.statistics);
        Add(LOCAL, "local", "/LOCAL/", "", build.statistics);
        Add(STAGING, "staging", "/STAGING/", service.staging, build.statistics);
        Add(TEST_CHEATS, "test", "/TEST/", service.development, build.testStatistics);
        Add(TEST_NO_CHEATS, "test", "/TEST/", service.externalTest, build.testStatistics);
        // The internal test environment reaches push and login over the same encrypted endpoints
        // as every other: a plain connection would carry the login's tokens in the clear.
        Add(TEST_INTERNAL, "test_internal", "/TEST_INTERNAL/", service.internalTest,
            build.testStatistics);
        Add(DEV, "dev", "/DEV/", service.development, build.statistics);

        // These must follow the `Add` for `LOCAL`, which fills in the common push address and
        // version 9 and would overwrite them.
        table[LOCAL].MASS_PUSH_NOTIFICATIONS_URL_DEFAULT.clear();
        table[LOCAL].PROTOCOL_VERSION = 0;
    }

    void Add(ServerState state, const char* name, const char* savePath, const std::string& service,
             const std::string& statistics) {
        table[state] = {
            .SaveTypePath = savePath,
            .ServerTypeString = name,
            .SERVER_URL = service,
            .MASS_PUSH_NOTIFICATIONS_URL_DEFAULT = build.pushNotifications,
            .ITEMMANAGER_URL_DEFAULT = build.itemManager,
            .STATISTICS_URL_DEFAULT = statistics,
            .ONLINE_SETTINGS_URL = build.onlineSettings,
            .VEXLO_AUTH_URL = build.login,
            .PROTOCOL_VERSION = protocolVersion,
        };
    }

    // Both members are initialized before the constructor's body runs, so `Add` can use them. The
    // table holds copies of the texts: editing an entry leaves the build settings as they were.
    const BuildSettings& build = BuildSettings::current();
    std::map<ServerState, ServerSettings> table;
};

// By country tier, 0 to 2.
constexpr std::array<const char*, 3> AdMediationPlacementIDRewarded = {
    "rewarded-tier-0", "rewarded-tier-1", "rewarded-tier-2"};
constexpr std::array<const char*, 3> AdMediationPlacementIDInterstitial = {
    "interstitial-tier-0", "interstitial-tier-1", "interstitial-tier-2"};
// For underage players, whatever their tier.
constexpr const char* AdMediationPlacementIDCoppaRewarded = "rewarded-underage";
constexpr const char* AdMediationPlacementIDCoppaInterstitial = "interstitial-underage";

// The order follows the fields of `AdPlacements`: the three tiers first, then the underage
// placement.
constexpr AdPlacements rewarded{AdMediationPlacementIDRewarded,
                                AdMediationPlacementIDCoppaRewarded};
constexpr AdPlacements interstitial{AdMediationPlacementIDInterstitial,
                                    AdMediationPlacementIDCoppaInterstitial};

}  // namespace

const std::vector<std::string> FACEBOOK_PERMISSIONS = {"public_profile", "user_friends"};

// The parentheses matter: they give 64 zeros, where braces would make a text of two characters,
// the first with code 64.
const std::string defaultAdvertisingId(64, '0');

// The index is the tier, 0 or 1. The placements above also have a tier 2, for which no countries
// are listed.
const std::array<std::vector<std::string>, 2> adCountryTiers = {{
    {"AU", "JP", "US", "CA", "DE", "SE", "GB", "AT", "BE", "DK", "FR", "CH", "NL", "NO"},
    {"SA", "HK", "TW", "CZ", "IT", "KR", "ZA", "IE", "PL", "RU", "NZ", "ES", "LU", "PT", "IL", "SG",
     "FI"},
}};

ServerState serverState() {
    return World::Get<Switches>().serverState;
}

void SetServerState(ServerState state) {
    World::Get<Switches>().serverState = state;
}

// Hands out the world's own table, so a change made through it is seen by all later readers in
// that world.
std::map<ServerState, ServerSettings>& settings() {
    return World::Get<Environments>().table;
}

ServerSettings& serverSettings() {
    // `at` throws for a state without an entry, where `[]` would quietly add an empty one.
    return settings().at(serverState());
}

bool devMode() {
    return World::Get<Switches>().devMode;
}

void SetDevMode(bool value) {
    World::Get<Switches>().devMode = value;
}

bool loggingEnabled() {
    return World::Get<Switches>().loggingEnabled;
}

void SetLoggingEnabled(bool value) {
    World::Get<Switches>().loggingEnabled = value;
}

// Refers to the stored text itself, so a later `SetLoadingStatus` changes what a held reference
// shows. Copy it to keep the old status.
const std::string& loadingStatus() {
    return World::Get<Switches>().loadingStatus;
}

void SetLoadingStatus(std::string status) {
    World::Get<Switches>().loadingStatus = std::move(status);
}

const std::string& AttributionDevKey() {
    return BuildSettings::current().attributionDevKey;
}

const std::string& AnalyticsApiKey() {
    return BuildSettings::current().analyticsApiKey;
}

const std::string& AnalyticsAdSpace() {
    return BuildSettings::current().analyticsAdSpace;
}

std::string GetRewardedVideoPlacementIDs(int countryTier) {
    // The age is asked anew at each call and decides before the tier is looked at: tier 3 throws
    // `std::out_of_range` for an adult, but an underage player still gets the underage placement.
    return rewarded.For(countryTier, AgeGateManager::IsUnderage());
}

std::string GetInterstitialPlacementIDs(int countryTier) {
    return interstitial.For(countryTier, AgeGateManager::IsUnderage());
}

}  // namespace gorath::Globals
