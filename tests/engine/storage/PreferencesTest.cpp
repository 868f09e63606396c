#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/World.h"
#include "engine/storage/UserFolders.h"
#include "support/ExpectedErrors.h"

namespace gorath {
namespace {

class PreferencesTest : public testing::Test {
protected:
    ~PreferencesTest() override { std::filesystem::remove_all(file); }

    std::filesystem::path file = UserFolders::Config() / "preferences.json";
    std::optional<World> world{std::in_place};
};

TEST_F(PreferencesTest, ChangesOutliveTheRunWithoutASave) {
    Preferences::SetString("name", "Åse\xFF");
    Preferences::SetInt("runs", 3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");

    world.emplace();
    EXPECT_EQ(Preferences::GetString("name"), "Åse\uFFFD");
    EXPECT_EQ(Preferences::GetInt("runs"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileReadsAsEmpty) {
    std::ofstream(file) << R"({"runs": 3)";
    EXPECT_EQ(Preferences::GetInt("runs"), 0);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgain) {
    ExpectError("Cannot write");
    std::filesystem::create_directories(file);
    Preferences::SetInt("runs", 3);
    EXPECT_THROW(Preferences::Save(), std::system_error);
    std::filesystem::remove(file);
    Preferences::Save();

    world.emplace();
    EXPECT_EQ(Preferences::GetInt("runs"), 3);
}

}  // namespace
}  // namespace gorath
