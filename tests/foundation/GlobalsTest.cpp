#include "foundation/config/Globals.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/UserFolders.h"
#include "foundation/config/AdPlacements.h"
#include "foundation/config/BuildSettings.h"
#include "foundation/storage/SaveGame.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class GlobalsTest : public WorldTest {
protected:
    ~GlobalsTest() override { std::filesystem::remove(file); }

    const std::filesystem::path file = UserFolders::Config() / "settings.json";
};

TEST_F(GlobalsTest, StartsLiveAndLocalHasNoService) {
    EXPECT_EQ(Globals::serverSettings().SaveTypePath, "/LIVE/");
    EXPECT_EQ(Globals::serverSettings().PROTOCOL_VERSION, 9);
    Globals::SetServerState(Globals::ServerState::LOCAL);
    EXPECT_EQ(Globals::serverSettings().SaveTypePath, "/LOCAL/");
    EXPECT_EQ(Globals::serverSettings().SERVER_URL, "");
}

TEST_F(GlobalsTest, EveryShippedAddressUsesTlsAndLeadsNowhere) {
    EXPECT_EQ(Globals::settings().size(), EnumValues<Globals::ServerState>().size());
    for (const auto& [state, server] : Globals::settings()) {
        for (const std::string& address :
             {server.SERVER_URL, server.MASS_PUSH_NOTIFICATIONS_URL_DEFAULT,
              server.ITEMMANAGER_URL_DEFAULT, server.STATISTICS_URL_DEFAULT,
              server.ONLINE_SETTINGS_URL, server.VEXLO_AUTH_URL}) {
            if (address.empty() && state == Globals::ServerState::LOCAL) continue;
            EXPECT_THAT(address, testing::MatchesRegex("https://[a-z.]+\\.invalid/.*"));
        }
    }
}

TEST_F(GlobalsTest, TheKeysAreShippedSettingsWithTheirFixedForms) {
    EXPECT_THAT(SaveGame::SECRET(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(Globals::AttributionDevKey(), testing::MatchesRegex("[A-Za-z0-9]{22}"));
    EXPECT_THAT(Globals::AnalyticsApiKey(), testing::MatchesRegex("[A-Z0-9]{20}"));
    EXPECT_EQ(Globals::AnalyticsAdSpace(), Globals::AnalyticsApiKey());
    // The balancing tool's service has a bare address and no host name.
    EXPECT_THAT(BuildSettings::current().balancingToolUrl,
                testing::MatchesRegex("https://[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+/"));
}

TEST_F(GlobalsTest, TheUsersFileOverridesOnlyWhatItNames) {
    std::ofstream(file) << R"({"gameService": {"production": "https://mine/"},
        "analyticsApiKey": "K", "saveSecret": "S", "attributionDevKey": "D"})";
    EXPECT_EQ(Globals::serverSettings().SERVER_URL, "https://mine/");
    EXPECT_EQ(Globals::AnalyticsApiKey(), "K");
    EXPECT_EQ(SaveGame::SECRET(), "S");
    EXPECT_EQ(Globals::AttributionDevKey(), "D");
    EXPECT_EQ(Globals::AnalyticsAdSpace().size(), 20u);
    EXPECT_NE(Globals::settings().at(Globals::ServerState::DEV).SERVER_URL, "");
}

TEST_F(GlobalsTest, AnUnderagePlayerGetsTheOnePlacementInEveryTier) {
    const AdPlacements placements{{"a", "b", "c"}, "u"};
    for (int tier = 0; tier < 3; ++tier) {
        EXPECT_EQ(placements.For(tier, true), "u") << tier;
        EXPECT_EQ(placements.For(tier, false), std::string(1, static_cast<char>('a' + tier)));
    }
}

TEST_F(GlobalsTest, AMistakeInTheUsersFileLeavesTheShippedValues) {
    std::ofstream(file) << R"({"analyticsApiKey": "K", "lgoin": "https://mine/"})";
    ExpectError("settings.json");
    EXPECT_EQ(Globals::AnalyticsApiKey().size(), 20u);
}

}  // namespace
}  // namespace gorath
