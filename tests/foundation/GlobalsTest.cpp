#include "foundation/config/Globals.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/UserFolders.h"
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

TEST_F(GlobalsTest, TheUsersFileOverridesOnlyWhatItNames) {
    std::ofstream(file)
        << R"({"gameService": {"production": "https://mine/"}, "analyticsApiKey": "K"})";
    EXPECT_EQ(Globals::serverSettings().SERVER_URL, "https://mine/");
    EXPECT_EQ(Globals::AnalyticsApiKey(), "K");
    EXPECT_NE(Globals::settings().at(Globals::ServerState::DEV).SERVER_URL, "");
}

TEST_F(GlobalsTest, AMistakeInTheUsersFileLeavesTheShippedValues) {
    std::ofstream(file) << R"({"analyticsApiKey": "K", "lgoin": "https://mine/"})";
    ExpectError("settings.json");
    EXPECT_EQ(Globals::AnalyticsApiKey().size(), 20u);
}

}  // namespace
}  // namespace gorath
