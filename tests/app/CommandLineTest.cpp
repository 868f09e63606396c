#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace gorath {
namespace {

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
    EXPECT_EQ(std::get<LaunchOptions>(Parsed({"--env", "local"})).environment, LOCAL);
    EXPECT_EQ(std::get<LaunchOptions>(Parsed({"--env=TEST_INTERNAL"})).environment, TEST_INTERNAL);
}

TEST(CommandLineTest, ALaterOptionOverridesAnEarlierOne) {
    const auto options =
        std::get<LaunchOptions>(Parsed({"--start", "lobby", "--hero", "giant", "--start", "instant",
                                        "--hero", "ent", "--relay", "example.org:9"}));
    EXPECT_EQ(options.start, DevStartUpData::DevStartUpMode::InstantPlay);
    EXPECT_EQ(options.hero, "ent");
    EXPECT_EQ(options.relay.value().ToString(), "example.org:9");
}

TEST(CommandLineTest, ABadOptionGetsOneLineAndAFailingExit) {
    for (const char* bad : {"--nope", "--size=800", "--size=0x0", "--size=99999x720", "--seed=x",
                            "--start=now", "--opponent=cat", "--difficulty=2", "--difficulty=nan",
                            "--relay=nowhere", "--env=mars"}) {
        testing::internal::CaptureStderr();
        EXPECT_NE(std::get<int>(Parsed({bad})), 0) << bad;
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << bad;
    }
}

}  // namespace
}  // namespace gorath
