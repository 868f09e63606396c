#include "devtools/DevStartUpData.h"

#include <gtest/gtest.h>

#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using DevStartUpDataTest = WorldTest;
using Data = DevStartUpData;

// A start that nobody chose is an ordinary one, so every unwritten key must read as zero.
TEST_F(DevStartUpDataTest, AKeyNeverWrittenReadsZeroAndAWrittenOneItsValue) {
    EXPECT_EQ(Data::startUpMode(), Data::DevStartUpMode::MainMenu);
    EXPECT_FALSE(Data::isDeveloperStart());
    EXPECT_EQ(Data::opponent(), Data::DevOpponent::None);
    EXPECT_EQ(Data::localGorath(), 0);
    EXPECT_EQ(Data::remoteGorath(), 0);
    EXPECT_EQ(Data::aiDifficulty(), 0.0f);
    EXPECT_FALSE(Data::isLoggingEnabled() || Data::showAllOrbs() || Data::showAIDecisions());
    // No text at all, which is not the same as an empty one.
    EXPECT_EQ(Data::GetString(Data::devStartupflowSaveKey), std::nullopt);
    EXPECT_FALSE(Data::HasKey(Data::devLocalGorathSaveKey));

    Data::SetStartUpMode(Data::DevStartUpMode::InstantPlay);
    Data::SetOpponent(Data::DevOpponent::AiVsAi);
    Data::SetLocalGorath(4);
    Data::SetAIDifficulty(0.25f);
    Data::SetShowAllOrbs(true);
    Data::SetString("note", "");
    EXPECT_EQ(Data::startUpMode(), Data::DevStartUpMode::InstantPlay);
    EXPECT_TRUE(Data::isDeveloperStart());
    EXPECT_EQ(Data::opponent(), Data::DevOpponent::AiVsAi);
    EXPECT_EQ(Data::localGorath(), 4);
    EXPECT_EQ(Data::remoteGorath(), 0);
    EXPECT_EQ(Data::aiDifficulty(), 0.25f);
    EXPECT_TRUE(Data::showAllOrbs());
    EXPECT_FALSE(Data::showAIDecisions());
    EXPECT_EQ(Data::GetString("note"), "");
}

}  // namespace
}  // namespace gorath
