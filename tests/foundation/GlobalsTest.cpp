/*
 * Checks the shipped settings, the user's settings file that overrides them and the choice of ad
 * placement by age. Tests that need overrides write the file in the user's config folder, and the
 * settings classes read it from there. The fixture deletes it afterwards. Shipped keys are tested
 * by their form only, while values from the file are compared in full.
 */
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
    // Without this, one test's overrides would still lie in the config folder when the next test
    // starts.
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
    // Every server state needs its entry, or looking up a state could find nothing.
    EXPECT_EQ(Globals::settings().size(), EnumValues<Globals::ServerState>().size());
    for (const auto& [state, server] : Globals::settings()) {
        for (const std::string& address :
             {server.SERVER_URL, server.MASS_PUSH_NOTIFICATIONS_URL_DEFAULT,
              server.ITEMMANAGER_URL_DEFAULT, server.STATISTICS_URL_DEFAULT,
              server.ONLINE_SETTINGS_URL, server.VEXLO_AUTH_URL}) {
            // Only the local state may leave an address empty; for the others an empty one fails
            // the pattern.
            if (address.empty() && state == Globals::ServerState::LOCAL) continue;
            // The top-level domain "invalid" is reserved and never resolves, so a connection by
            // these names reaches no one.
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
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the first setting is read.
    std::ofstream(file) << R"({"gameService": {"production": "https://mine/"},
        "analyticsApiKey": "K", "saveSecret": "0123456789abcdefABCDEF0123456789",
        "attributionDevKey": "D", "balancingToolUrl": ""})";
    // The file's "production" entry is the one behind the live state that a test starts in.
    EXPECT_EQ(Globals::serverSettings().SERVER_URL, "https://mine/");
    EXPECT_EQ(Globals::AnalyticsApiKey(), "K");
    // Capital hexadecimal digits are accepted and kept as written.
    EXPECT_EQ(SaveGame::SECRET(), "0123456789abcdefABCDEF0123456789");
    EXPECT_EQ(Globals::AttributionDevKey(), "D");
    // Equal to the API key as shipped, but a setting of its own: overriding the key with "K"
    // leaves its 20 characters alone.
    EXPECT_EQ(Globals::AnalyticsAdSpace().size(), 20u);
    // An empty text is a valid override here and does not fall back to the shipped address.
    EXPECT_EQ(BuildSettings::current().balancingToolUrl, "");
    EXPECT_NE(Globals::settings().at(Globals::ServerState::DEV).SERVER_URL, "");
}

TEST_F(GlobalsTest, AnUnderagePlayerGetsTheOnePlacementInEveryTier) {
    const AdPlacements placements{{"a", "b", "c"}, "u"};
    for (int tier = 0; tier < 3; ++tier) {
        EXPECT_EQ(placements.For(tier, true), "u") << tier;
        // Tiers 0, 1 and 2 give "a", "b" and "c", the order of the list; the flag for an underage
        // player overrides the tier.
        EXPECT_EQ(placements.For(tier, false), std::string(1, static_cast<char>('a' + tier)));
    }
}

TEST_F(GlobalsTest, AnyMistakeInTheUsersFileStopsWithOneLineThatNamesTheFileAndTheKey) {
    // Each pair holds the file's text and the start of the complaint that must follow the file's
    // path. A nested setting is named with its full path, as in "gameService.prod", and the last
    // case holds a value of 100,000 characters.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"relay\": ", ": is not JSON: "},
        {" \n", ": is empty; "},
        {"[]", ": expected an object of settings, as in {\"relay\": \"127.0.0.1:27650\"}, not []"},
        {R"({"analyticsApiKey": "K", "lgoin": "https://mine/"})",
         R"(: "lgoin": there is no such setting)"},
        {R"({"saveSecret": ""})", R"(: "saveSecret": expected 32 hexadecimal digits, not "")"},
        {R"({"saveSecret": "0123456789abcdef0123456789abcdeg"})", R"(: "saveSecret": expected 32)"},
        {R"({"login": 7})", R"(: "login": expected text in double quotes, not 7)"},
        {R"({"login": "login.gorath.invalid"})", R"(: "login": expected an address such as)"},
        {R"({"statistics": "ftp://statistics/"})", R"(: "statistics": expected an address)"},
        {R"({"gameService": {"production": "mine"}})", R"(: "gameService.production": expected)"},
        {R"({"gameService": {"prod": "https://mine/"}})",
         R"(: "gameService.prod": there is no such setting)"},
        {R"({"gameService": "https://mine/"})", R"(: "gameService": expected an object)"},
        {R"({"relay": "127.0.0.1:0"})", R"(: "relay": "127.0.0.1:0" has port 0)"},
        {R"({"balancingToolUrl": null})", R"(: "balancingToolUrl": expected text)"},
        {R"({"analyticsAdSpace": "GORATH KEY"})", R"(: "analyticsAdSpace": expected letters)"},
        {R"({"incomingPacketDataFile": ""})", R"(: "incomingPacketDataFile": expected the name)"},
        {R"({"attributionDevKey": ")" + std::string(100'000, 'x') + "!\"}",
         R"(: "attributionDevKey": expected letters and digits, not "xxx)"},
    };
    for (const auto& [text, complaint] : cases) {
        // Opening the stream empties the file, so nothing of the case before remains.
        std::ofstream(file) << text;
        try {
            BuildSettings::Load();
            // Reached only when the faulty text was accepted; the loop still goes on to the other
            // cases.
            ADD_FAILURE() << text.substr(0, 80);
        } catch (const std::runtime_error& error) {
            const std::string line = error.what();
            EXPECT_THAT(line, testing::StartsWith(file.string() + complaint)) << text.substr(0, 80);
            // The limit includes the file's path. It forces long values to be shortened in the
            // message, as the 100,000 characters would otherwise be quoted whole.
            EXPECT_LT(line.size(), 300u);
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
    }
    // With the file gone, loading works again and gives the shipped value, so the failed attempts
    // have left nothing behind.
    std::filesystem::remove(file);
    EXPECT_EQ(BuildSettings::Load().login, "https://login.gorath.invalid/") << "the shipped one";
}

}  // namespace
}  // namespace gorath
