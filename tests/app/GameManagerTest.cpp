#include "app/GameManager.h"

#include <gmock/gmock.h>

#include "engine/ui/ScreenElement.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "service/offline/DummyServerAdapter.h"
#include "support/game/LaunchedGameTest.h"

namespace gorath {
namespace {

class GameManagerTest : public LaunchedGameTest {
protected:
    bool Await(const bool& flag) {
        return script.StepUntil([&] { return ThreadPooling::WaitForWorkers(), flag; }, 5);
    }
};

TEST_F(GameManagerTest, StartUpHandsTheDesignDataToEveryPartAndAFailedReloadKeepsIt) {
    Play("launch --start lobby");
    GameManager& root = *GameManager::instance();
    const auto loaded = root.GameData;
    EXPECT_EQ(GameData::current(), loaded);
    EXPECT_EQ(GameManager::PlayerProfile().GameData(), loaded);
    EXPECT_NE(SaveGame::LocalSettings().installDateTime, DateTime::MinValue);

    root.SetTestResult(DownloadResult::TimedOut);
    root.SetServerAdapter(std::make_shared<DummyServerAdapter>());
    EXPECT_EQ(root.Server->Gamedata(), loaded);
    bool isAnswered = false;
    root.GetGameData([&](const DownloadResult& result, const auto& data) {
        isAnswered = true;
        EXPECT_EQ(result, DownloadResult::TimedOut);
        EXPECT_EQ(data, loaded);
    });
    EXPECT_TRUE(Await(isAnswered));
}

TEST_F(GameManagerTest, OutsideTheLocalEnvironmentUnreachableSettingsOfferARetry) {
    Play("launch --env live --start lobby");
    EXPECT_THAT(VisibleTexts(), testing::Contains(Strings::Get(StringID::SERVER_TIMEOUT_MESSAGE)));
    EXPECT_FALSE(GameObject::Find("PlayComputer"));
}

}  // namespace
}  // namespace gorath
