/*
 * Checks how command-line words become launch options or a failing exit code, and how bad entries
 * in the settings file are reported. The parsing tests go through `Parsed`. The last two tests
 * write `settings.json` to the config folder, make a World and expect an exception that names the
 * file and the key. They remove the file again, so that it does not reach other tests.
 */
#include "app/CommandLine.h"

#include "base/json/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/UserFolders.h"
#include "foundation/config/BuildSettings.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace gorath {
namespace {

// Puts a program name in front, as `argv` has one, and gives back either the options or an exit
// code.
std::variant<LaunchOptions, int> Parsed(std::vector<const char*> words) {
    words.insert(words.begin(), "gorath");
    return ParseCommandLine(int(words.size()), words.data());
}

TEST(CommandLineTest, ReadsTheOptions) {
    const auto options = std::get<LaunchOptions>(
        Parsed({"--size", "800x450", "--fullscreen", "--seed", "7", "--data-dir", "saves"}));
    EXPECT_EQ(options.window.width, 800);
    EXPECT_EQ(options.window.height, 450);
    EXPECT_TRUE(options.window.fullscreen);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.dataDir, "saves");
}

TEST(CommandLineTest, TheEnvironmentIsLiveUnlessNamed) {
    using enum Globals::ServerState;
    EXPECT_EQ(std::get<LaunchOptions>(Parsed({})).environment, LIVE);
    // The name is taken in lower or upper case, and after a space or an equals sign.
    EXPECT_EQ(std::get<LaunchOptions>(Parsed({"--env", "local"})).environment, LOCAL);
    EXPECT_EQ(std::get<LaunchOptions>(Parsed({"--env=TEST_INTERNAL"})).environment, TEST_INTERNAL);
}

TEST(CommandLineTest, ALaterOptionOverridesAnEarlierOne) {
    const auto options =
        std::get<LaunchOptions>(Parsed({"--start", "lobby", "--hero", "giant", "--start", "instant",
                                        "--hero", "ent", "--relay", "example.org:9"}));
    // `instant` came after `lobby`, and `ent` after `giant`.
    EXPECT_EQ(options.start, DevStartUpData::DevStartUpMode::InstantPlay);
    EXPECT_EQ(options.hero, "ent");
    EXPECT_EQ(options.relay.value().ToString(), "example.org:9");
}

TEST(CommandLineTest, ABadOptionGetsOneLineAndAFailingExit) {
    // Some of these slip past simple checks. `nan` compares false with both ends of a range,
    // `strtoull` would wrap -1 round to a huge number, and 18446744073709551616 is 2^64, one more
    // than 64 bits hold.
    for (const char* bad :
         {"--nope", "--size=800", "--size=0x0", "--size=99999x720", "--seed=x", "--start=now",
          "--opponent=cat", "--difficulty=2", "--difficulty=nan", "--relay=nowhere", "--env=mars",
          "--seed=-1", "--seed=18446744073709551616", "--relay=127.0.0.1:0", "--data-dir="}) {
        testing::internal::CaptureStderr();
        // `std::get<int>` throws if the parser gave options, so this also proves that the word was
        // refused.
        EXPECT_NE(std::get<int>(Parsed({bad})), 0) << bad;
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << bad;
    }
}

TEST(CommandLineTest, AHugeBadValueIsNotEchoedWhole) {
    const std::string relay = "--relay=" + std::string(200'000, 'x');
    testing::internal::CaptureStderr();
    EXPECT_NE(std::get<int>(Parsed({relay.c_str()})), 0);
    // The value alone has 200,000 characters, so the message must cut it short.
    EXPECT_LT(testing::internal::GetCapturedStderr().size(), 300u);
}

TEST(CommandLineTest, TheLargestSeedIsTaken) {
    // This is 2^64 - 1, the top of the unsigned 64-bit range.
    EXPECT_EQ(std::get<LaunchOptions>(Parsed({"--seed", "18446744073709551615"})).seed,
              18446744073709551615u);
}

TEST(CommandLineTest, ABadRelayInTheSettingsFileIsNamedWithItsKey) {
    const std::filesystem::path file = UserFolders::Config() / "settings.json";
    // One value is far too long to quote whole, the other has a port of 0.
    for (const std::string& relay : {std::string(200'000, 'x'), std::string("127.0.0.1:0")}) {
        Json settings = Json::Object();
        settings["relay"] = relay;
        std::ofstream(file) << settings.ToString();
        const World world;
        try {
            // No relay is given in the options, so the one in the settings file is used.
            RelayAddress({});
            ADD_FAILURE() << relay.substr(0, 20);
        } catch (const std::runtime_error& error) {
            // The message opens with the file, the key and the quote before the value, so a
            // shortened value still passes.
            EXPECT_THAT(error.what(), testing::StartsWith(file.string() + ": \"relay\": \""));
            EXPECT_LT(std::string_view(error.what()).size(), 300u);
        }
    }
    std::filesystem::remove(file);
    // With the file gone, the relay falls back to the one in the build settings.
    const World world;
    EXPECT_EQ(RelayAddress({}).ToString(), BuildSettings::current().relay);
}

TEST(CommandLineTest, ABadSettingStopsTheLaunchBeforeAnythingStarts) {
    const std::filesystem::path file = UserFolders::Config() / "settings.json";
    // A number where text is expected.
    std::ofstream(file) << R"({"login": 7})";
    const World world;
    EXPECT_THAT([] { Launch({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                    file.string() + R"(: "login": expected text in double quotes, not 7)")));
    // The check on the settings comes before the first scene is loaded.
    EXPECT_EQ(Scenes::activeName(), "") << "no scene loaded";
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace gorath
